/*
 * Checks the database from the raw tables up to the typed ones and the row classes. Several tests
 * replace the rows of a shipped table through Refill and then build a typed table, which reads the
 * replaced rows. Others look at the shipped data itself, or at the limits of identifiers, cells
 * and level packs. The last test adds rows at run time and unloads the database, which brings back
 * the shipped rows.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/database/ConfigTable.h"
#include "data/database/DatabaseManager.h"
#include "data/database/ItemTable.h"
#include "data/database/LevelTable.h"
#include "data/database/NotificationTable.h"
#include "data/entities/RewardEntity.h"
#include "data/tables/DB_Item.h"
#include "data/tables/DB_Mode1Groups.h"
#include "engine/assets/AssetFiles.h"
#include "foundation/json/Json.h"
#include "support/EngineTest.h"

namespace Game::Service::Database {
namespace {

using DatabaseTest = EngineTest;
using Enum::GameType;
using Room = LevelEntity::RoomData;

// Puts other rows into a shipped table.
std::shared_ptr<Table> Refill(const std::string& name, const std::string& rows) {
  // The rest of the shipped file stays, so the new rows are checked against the real columns. A
  // cell that does not fit throws while the table is built, before SetTable, and the former table
  // stays in place.
  auto file = OrderedJson::parse(AssetFiles::Read("tables/" + name + ".json"));
  file["rows"] = OrderedJson::parse(rows);
  const auto table = std::make_shared<Table>(file.dump());
  GameDatabase::SetTable(table);
  return table;
}

TEST_F(DatabaseTest, TheShippedTablesCountTheLevelsAndNameTheTokens) {
  auto& database = DatabaseManager::Instance();
  // A table has to be registered before it can be fetched, and registering it a second time throws
  // as well.
  EXPECT_THROW(database.GetTable<ItemTable>(), std::logic_error);
  database.RegisterTable<ConfigTable>();
  database.RegisterTable<ItemTable>();
  database.PreloadDatabase();
  EXPECT_THROW(database.RegisterTable<ItemTable>(), std::logic_error);

  // The configured total has to match the number of level files, so adding a level means changing
  // this row too.
  EXPECT_EQ(database.GetTable<ConfigTable>().Get("TotalLevel_Mode1").value,
            std::to_string(AssetFiles::List("levels").size()));
  const auto& items = database.GetTable<ItemTable>();
  for (const std::string token : {"CoinToken", "HintToken", "RulerToken", "RemoveAdToken"}) {
    EXPECT_EQ(items.GetItem(token).ToString(), "Resource " + token + " " + token);
  }
  // An empty identifier gives a blank item instead of an exception.
  EXPECT_EQ(items.GetItem("").ToString(), "None  None");
  EXPECT_EQ((RewardEntity{items.GetItem("CoinToken"), 40}.ToString()), "CoinToken 40 None");
}

TEST_F(DatabaseTest, TheFirstRowOfAKeyWinsAndASecondLoadChangesNothing) {
  Refill("Config", R"([{"Key":"b","Value":"1"},{"Value":"x"},{"Key":"a"},{"Key":"b","Value":"2"}])");
  TablePack configs{ConfigTable()};
  // GetTable has already loaded the rows, so this second load would double them if it added
  // anything.
  configs.GetTable().GetDatabase();
  const auto rows = configs.GetTable().Entities();
  ASSERT_EQ(rows.size(), 2u);
  // The row without a key is skipped and the second "b" is ignored. Row "a" has no value and keeps
  // an empty one.
  EXPECT_EQ(rows[0].key + rows[0].value + rows[1].key, "b1a");

  // These two keys have the same 32-bit hash.
  Refill("Config", R"([{"Key":"costarring","Value":"1"},{"Key":"liquid","Value":"2"}])");
  EXPECT_EQ(TablePack(ConfigTable()).GetTable().Get("liquid").value, "2");
  Refill("Item", R"([{"ID":"costarring","Title":"1"},{"ID":"liquid","Title":"2"}])");
  EXPECT_EQ(TablePack(ItemTable()).GetTable().GetItem("liquid").title, "2");

  Refill("PushNotification", R"([{"ID":4,"Hour":8.5},{"ID":4,"Hour":9}])");
  EXPECT_EQ(TablePack(NotificationTable()).GetTable().GetItem(4).hour, 8.5f);
}

TEST_F(DatabaseTest, ACellThatFitsNoColumnIsRefused) {
  // The three rows hold an unknown column, a text in a number column and a number in a text
  // column.
  for (const char* rows : {R"([{"Levle":1}])", R"([{"Level":"one"}])", R"([{"Reward":1}])"}) {
    EXPECT_ANY_THROW(Refill("Mode1Group1", rows)) << rows;
  }
  Refill("Item", R"([{"ID":"x","ResourceType":"Gems"}])");
  // "Gems" is a valid text for the raw table, so Refill succeeds; the refusal comes when the item
  // table turns it into a resource type.
  EXPECT_THROW(ItemTable().GetDatabase(), std::runtime_error);
}

TEST_F(DatabaseTest, ATableIdThatIsNotSixteenHexDigitsIsRefusedByName) {
  // The first two have the right length but hold letters or a prefix that are not hex digits. The
  // others are too short, start with a blank, or are empty.
  for (const char* id : {"2e86b5d0c4917fzz", "0x2e86b5d0c4917f", "2e86b5d0", " 2e86b5d0c4917fa3", ""}) {
    const std::string json = fmt::format(R"({{"id":"{}","columns":{{}},"rows":[]}})", id);
    try {
      Table table(json);
      ADD_FAILURE() << "The id \"" << id << "\" was taken.";
    } catch (const JsonError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(fmt::format("\"{}\"", id)));
    }
  }
  // Upper-case digits are accepted.
  EXPECT_EQ(Table(R"({"id":"2E86b5d0c4917fa3","columns":{},"rows":[]})").Id().high, 0x2e86b5d0c4917fa3u);
}

TEST_F(DatabaseTest, ALevelRowKeepsThePacksThatParseAndFallsBackOnTheFirst) {
  // Semicolons part the rooms of a pack and commas the fields of a room; left-out fields read as
  // 0, -1 and an empty text. Pack 1 does not parse and pack 4 is blank, so packs 0, 2 and 3 remain
  // under their own numbers.
  const auto table = Refill("Mode1Group1", R"([{"Level":3, "Pack_0":"lv1,2,90,Easy;lv2", "Pack_1":"lv1,x",
      "Pack_2":"lv3; ;", "Pack_3":"  lv4,1  ", "Pack_4":"  "}, {"Pack_1":"lv5"}])");
  const LevelEntity level(*table->Rows()[0]);
  EXPECT_EQ(level.Maps.size(), 3u);
  // Only the pack that is there and does not parse is worth a word; the missing columns are not.
  EXPECT_EQ(Logged(R"(Level 3 leaves out its pack 1. The room "lv1,x" has a field that is no whole number.)"),
            1);
  EXPECT_EQ(Logged("leaves out"), 1);
  EXPECT_EQ(level.GetMap(), Room("lv1", 2, 90, "Easy"));
  EXPECT_EQ(level.GetRound(0, 3), Room("lv4", 1, -1, ""));
  // The arguments are the room and then the pack. Room 1 of pack 2 is blank, so room 1 of pack 0
  // answers, which is "lv2". Room 5 exists in neither pack 3 nor pack 0 and gives an empty room.
  EXPECT_EQ(level.GetRound(1, 2), Room("lv2", 0, -1, ""));
  EXPECT_EQ(level.GetRound(5, 3), Room("", 0, 0, ""));
  // The two blank rooms of pack 2 still count, which makes 3. Pack 1 was left out, so its total is
  // that of pack 0.
  EXPECT_EQ(level.GetTotalMap(2), 3);
  EXPECT_EQ(level.GetTotalMap(1), 2);
  EXPECT_THROW(level.GetRound(-1, 0), std::out_of_range);
  // This row has no pack 0 to fall back on, so asking for its map throws.
  EXPECT_THROW(LevelEntity(*table->Rows()[1]).GetMap(), std::out_of_range);
}

TEST_F(DatabaseTest, LevelsAreReadOnDemandByPositionAndFiledByNumber) {
  Refill("Mode1Group2", R"([{"Level":0,"Reward":"CoinToken,5"},{"Level":7}])");
  LevelGroup group;
  group.Init(
      {{GameType::Mode1, DB_Mode1Group1::MetaDefault()}, {GameType::Mode1, DB_Mode1Group2::MetaDefault()}});
  LevelTable& levels = group.GetTable(GameType::Mode1, 1);
  EXPECT_EQ(levels.Total(), 2);
  EXPECT_EQ(levels.GetLevel(0)->Rewards, "CoinToken,5");
  // No row stands at position 7 yet. The next call reads position 1, files that row under its
  // level number 7 and so finds nothing for 1; after that, 7 is found.
  EXPECT_EQ(levels.GetLevel(7), nullptr);
  EXPECT_EQ(levels.GetLevel(1), nullptr);
  EXPECT_NE(levels.GetLevel(7), nullptr);
  EXPECT_THROW(group.GetTable(GameType::Mode2, 0), std::out_of_range);
  EXPECT_EQ(DB_Mode1Group2::GetEntity(0).Reward(), "CoinToken,5");
}

TEST_F(DatabaseTest, RowClassesFindAndAddRowsUntilTheDatabaseIsUnloaded) {
  const int shipped = DB_Item::CountEntities();
  EXPECT_EQ(DB_Item::GetEntity("HintToken")->ResourceType(), Enum::ResourceType::HintToken);
  const auto byTitle = [](const DB_Item& a, const DB_Item& b) { return a.Title() > b.Title(); };
  // The comparison puts the highest title first.
  EXPECT_EQ(DB_Item::FindEntities({}, byTitle).front().ID(), "RulerToken");

  int added = 0;
  const auto listening = DB_Item::Events().onRowAdded.Subscribe([&](const Table&, const Row&) { ++added; });
  const DataId id{1, 2};
  const DB_Item item = DB_Item::Factory().NewEntity(*DB_Item::MetaDefault(), id);
  EXPECT_THROW(DB_Item{id}, std::invalid_argument);
  EXPECT_TRUE(DB_Item::GetEntity(DB_Item().Id()));
  // NewEntity adds one row and the default constructor another; the refused duplicate raises no
  // event.
  EXPECT_EQ(added, 2);
  // A new row passes over the numbers that rows given their own identifiers have taken.
  const DataId next = DB_Item().Id();
  const DB_Item taken{DataId{next.high, next.low + 2}};
  EXPECT_NE(DB_Item().Id(), taken.Id());
  const DB_Item first{DataId{next.high, next.low + 5}};
  // Two neighbouring numbers are taken, so stepping just once past the first would land on the
  // second.
  const DB_Item second{DataId{next.high, next.low + 6}};
  const DataId passing = DB_Item().Id();
  EXPECT_NE(passing, first.Id());
  EXPECT_NE(passing, second.Id());

  GameDatabase::Unload();
  EXPECT_EQ(DB_Item::CountEntities(), shipped);
  // The row behind `item` went with the unloading, and the object then answers with the default.
  EXPECT_EQ(item.Category(), Enum::ResourceCategoryType::None);
}

}  // namespace
}  // namespace Game::Service::Database
