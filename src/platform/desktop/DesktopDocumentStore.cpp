/*
 * Keeps documents as JSON text in a local SQLite table, keyed by collection and id. Each public
 * call first waits for the simulated service to answer, then works on the database, where a
 * failure becomes a ServiceError. SQL only picks the rows of a collection; filters, order and
 * limit are applied in memory afterwards, so a query costs as much as its whole collection.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <filesystem>

#include "platform/desktop/DesktopForm.h"
#include "platform/services/DocumentStore.h"
#include "platform/services/JsonObject.h"

namespace Platform {
namespace {

using Comparison = DocumentQuery::Comparison;

// A document without the field fails every comparison, NotEqual included. The JSON library keeps
// integers and floating numbers as different types, so the test for two numbers is what lets 3 be
// compared with 3.5. Without the check on types, the library would order a text and a number by
// their types.
bool Passes(const nlohmann::json& fields, const DocumentQuery::Filter& filter) {
  const auto field = fields.find(filter.field);
  if (field == fields.end()) return false;
  // A text is neither above nor below a number.
  const bool ordered =
      field->type() == filter.value.type() || (field->is_number() && filter.value.is_number());
  switch (filter.comparison) {
    case Comparison::Equal:
      return *field == filter.value;
    case Comparison::NotEqual:
      return *field != filter.value;
    case Comparison::Less:
      return ordered && *field < filter.value;
    case Comparison::LessOrEqual:
      return ordered && *field <= filter.value;
    case Comparison::Greater:
      return ordered && *field > filter.value;
    case Comparison::GreaterOrEqual:
      return ordered && *field >= filter.value;
  }
  return false;
}

// A document that lacks the field to order by is left out, even when there are no filters. Arrange
// relies on this, since its at() throws on a missing key.
bool Matches(const DocumentSnapshot& document, const DocumentQuery& query) {
  return (!query.orderBy || document.fields.contains(*query.orderBy)) &&
         std::ranges::all_of(query.filters,
                             [&](const auto& filter) { return Passes(document.fields, filter); });
}

// Equal values fall back to the id, which is unique in a collection, so the order is the same each
// time. The limit must come after the reversal: 1, 2, 3 descending with a limit of 2 leaves 3, 2.
// Reversing also turns the order of ids among equal values.
void Arrange(std::vector<DocumentSnapshot>& documents, const DocumentQuery& query) {
  std::ranges::sort(documents, [&](const DocumentSnapshot& a, const DocumentSnapshot& b) {
    if (!query.orderBy || a.fields.at(*query.orderBy) == b.fields.at(*query.orderBy)) return a.id < b.id;
    return a.fields.at(*query.orderBy) < b.fields.at(*query.orderBy);
  });
  if (query.descending) std::ranges::reverse(documents);
  if (query.limit && documents.size() > *query.limit) documents.resize(*query.limit);
}

// The file is outside the game's keeping, so its text is read like any other from outside.
DocumentSnapshot SnapshotOf(const SQLite::Statement& row) {
  return {.id = row.getColumn(0).getString(),
          .exists = true,
          .fields = ParseJsonOrThrow(row.getColumn(1).getString())};
}

// One SQLite table, opened at its first use. Names and values reach it only as bound parameters.
class DesktopDocumentStore : public DesktopForm<DocumentStore> {
 public:
  Task<> Merge(std::string collection, std::string id, nlohmann::json fields) override {
    co_await AnswerOrFail();
    AsService([&] {
      // Nothing is awaited between this read and the write below, so no other coroutine on the
      // thread can change the document in between.
      nlohmann::json merged = Find(collection, id).fields;
      // Nested objects are merged too: {"a": {"x": 1}} updated with {"a": {"y": 2}} keeps both x
      // and y. Null fields skip the merge, yet the row is still written.
      if (!fields.is_null()) merged.update(fields, true);
      Prepare("INSERT OR REPLACE INTO documents VALUES(?, ?, ?)", {collection, id, ToText(merged)}).exec();
    });
  }

  Task<DocumentSnapshot> Read(std::string collection, std::string id) override {
    co_await AnswerOrFail();
    co_return AsService([&] { return Find(collection, id); });
  }

  Task<std::vector<DocumentSnapshot>> Query(DocumentQuery query) override {
    co_await AnswerOrFail();
    auto documents = AsService([&] { return FindAll(query.collection); });
    std::erase_if(documents, [&](const DocumentSnapshot& document) { return !Matches(document, query); });
    Arrange(documents, query);
    co_return documents;
  }

 private:
  // Failures of SQLite, of the JSON parser and of the file system all reach the caller as the one
  // ServiceError. The waiting for an answer stays outside, as it throws its own.
  template <class Action>
  static std::invoke_result_t<Action> AsService(Action action) try {
    return action();
  } catch (const std::exception& error) {
    throw ServiceError(std::string("The document store failed: ") + error.what());
  }

  DocumentSnapshot Find(const std::string& collection, const std::string& id) {
    auto row = Prepare("SELECT id, fields FROM documents WHERE collection = ? AND id = ?", {collection, id});
    // A missing row is no error: the snapshot then carries the id asked for and otherwise its
    // defaults.
    return row.executeStep() ? SnapshotOf(row) : DocumentSnapshot{.id = id};
  }

  std::vector<DocumentSnapshot> FindAll(const std::string& collection) {
    std::vector<DocumentSnapshot> documents;
    auto rows = Prepare("SELECT id, fields FROM documents WHERE collection = ?", {collection});
    while (rows.executeStep()) documents.push_back(SnapshotOf(rows));
    return documents;
  }

  // If opening throws, _database stays empty and the next call tries again. The statement works on
  // that database, so it must not outlive the store. SQLite counts its parameters from 1.
  SQLite::Statement Prepare(const char* sql, std::initializer_list<std::string> parameters) {
    if (!_database) _database = Open();
    SQLite::Statement statement(*_database, sql);
    for (int index = 1; const std::string& parameter : parameters) statement.bind(index++, parameter);
    return statement;
  }

  static SQLite::Database Open() {
    // SQLite creates a missing file but not the folder above it. The primary key in the table is
    // what makes Merge's INSERT OR REPLACE replace a document instead of adding a second row.
    std::filesystem::create_directories(ServiceFile(""));
    SQLite::Database database(ServiceFile("documents.db"), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec(
        "CREATE TABLE IF NOT EXISTS documents(collection TEXT, id TEXT, fields TEXT, PRIMARY KEY(collection, "
        "id))");
    return database;
  }

  std::optional<SQLite::Database> _database;
};

}  // namespace

void InstallDesktopDocumentStore() { ProvidePerRun<DocumentStore>(std::make_unique<DesktopDocumentStore>()); }

}  // namespace Platform
