/*
 * Exercises the document store on its real database file: merging, reading, querying and coping
 * with damaged data. Calls are awaited one by one, so each sees the writes before it. Relaunching
 * shows what has truly reached the disk, and one test opens the file on a second connection to
 * change it from outside.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include "platform/ServicesTest.h"
#include "platform/desktop/DesktopForm.h"
#include "platform/services/DocumentStore.h"

namespace Platform {
namespace {

using nlohmann::json;
using DocumentStoreTest = ServicesTest;

DocumentStore& Store() { return PerRun<DocumentStore>(); }

TEST_F(DocumentStoreTest, WritesMergeAndLast) {
  // An id full of SQL must be stored and found as plain text.
  const std::string id = "x'); DROP TABLE documents; --";
  Await(Store().Merge("users", id, json::parse(R"({"name": "Ada", "best": {"level": 3, "time": 9}})")));
  // Merging goes into nested objects: the level in "best" turns from 3 to 4 while its time of 9
  // stays.
  Await(Store().Merge("users", id, json::parse(R"({"coins": 5, "best": {"level": 4}})")));
  // Only an object can be merged. The read after the relaunch also shows that the refused array
  // changed nothing.
  EXPECT_THROW(Await(Store().Merge("users", id, json::array({1}))), ServiceError);
  Relaunch();
  EXPECT_EQ(Await(Store().Read("users", id)).fields,
            json::parse(R"({"name": "Ada", "coins": 5, "best": {"level": 4, "time": 9}})"));
  EXPECT_FALSE(Await(Store().Read("others", id)).exists);
}

TEST_F(DocumentStoreTest, QueriesFilterOrderAndLimit) {
  const json documents =
      json::parse(R"({"a": {"n": 3}, "b": {"n": 1.5}, "c": {"n": 2}, "d": {}, "e": {"n": "9"}})");
  for (const auto& [id, fields] : documents.items()) Await(Store().Merge("scores", id, fields));
  // Has the same fields as "a" but lies in another collection, so no query below may return it.
  Await(Store().Merge("others", "z", documents["a"]));

  using enum DocumentQuery::Comparison;
  // Each query is paired with the ids it must return, in order. Comparisons stay within one type,
  // so "e" with its text is found by Less "99" but not by a number range. NotEqual does include
  // it, yet leaves out "d", which lacks the field. Ordering drops "d" too and puts numbers before
  // text: 1.5, 2, 3, "9" gives "bcae".
  const std::pair<DocumentQuery, std::string> cases[] = {
      {{}, "abcde"},
      {{.filters = {{"n", Equal, 2}}}, "c"},
      {{.filters = {{"n", NotEqual, 2}}}, "abe"},
      {{.filters = {{"n", GreaterOrEqual, 2}}}, "ac"},
      {{.filters = {{"n", Greater, 2}}}, "a"},
      {{.filters = {{"n", Greater, 1}, {"n", Less, 3}}}, "bc"},
      {{.filters = {{"n", Less, "99"}}}, "e"},
      {{.orderBy = "n"}, "bcae"},
      {{.filters = {{"n", LessOrEqual, 3}}, .orderBy = "n", .descending = true, .limit = 2}, "ac"}};
  for (auto [query, expected] : cases) {
    query.collection = "scores";
    std::string ids;
    for (const DocumentSnapshot& document : Await(Store().Query(query))) ids += document.id;
    EXPECT_EQ(ids, expected);
  }
}

// The file can be changed behind the game's back. A text nested deeper than any document the game writes
// would overflow the stack when it is copied, so it fails like any other damaged document.
TEST_F(DocumentStoreTest, ADocumentNestedTooDeeplyFailsAndSparesTheOthers) {
  Await(Store().Merge("users", "deep", json::object()));
  Await(Store().Merge("users", "plain", json::parse(R"({"name": "Ada"})")));
  {
    constexpr int DEPTH = 100000;
    // Lives in its own block so that this connection is closed before the store uses the file
    // again.
    SQLite::Database file(ServiceFile("documents.db"), SQLite::OPEN_READWRITE);
    SQLite::Statement tamper(file, "UPDATE documents SET fields = ? WHERE id = 'deep'");
    tamper.bind(1, R"({"a": )" + std::string(DEPTH, '[') + std::string(DEPTH, ']') + "}");
    tamper.exec();
  }
  EXPECT_THROW(Await(Store().Read("users", "deep")), ServiceError);
  // One damaged document fails the whole query, and is not silently left out of the result.
  EXPECT_THROW(Await(Store().Query({.collection = "users"})), ServiceError);
  // Merging needs the old fields, so it fails too and does not write over the damaged document.
  EXPECT_THROW(Await(Store().Merge("users", "deep", json::parse(R"({"b": 1})"))), ServiceError);
  EXPECT_EQ(Await(Store().Read("users", "plain")).fields, json::parse(R"({"name": "Ada"})"));
}

}  // namespace
}  // namespace Platform
