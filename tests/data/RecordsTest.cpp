/*
 * Checks how the player's records are kept as JSON text in Settings, under the name of the
 * record's type, and how their counts are bounded. A test reaches a record through
 * PlayerSave::Get, changes it through its own methods, and reads the outcome either as stored text
 * or from the record fetched again after Relaunch. ResourceData is also used on its own, where
 * onUpdated tells of each change.
 */
#include <climits>

#include "data/records/FTUEData.h"
#include "data/records/ProgressData.h"
#include "data/records/ResourceData.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"

namespace Game::MainGame {
namespace {

using RecordsTest = EngineTest;
using enum Enum::ResourceType;

TEST_F(RecordsTest, StartsAreCountedAndSavedAtOnce) {
  auto& progress = PlayerSave::Get<ProgressData>();
  progress.LoginGame();
  for (int play = 0; play < 3; ++play) progress.CheckPlayCount();
  // Nothing here asks PlayerSave to save, so this text must have been written by the counting
  // methods themselves.
  EXPECT_EQ(Settings::GetString("ProgressData"),
            R"({"level":1,"totalPurchase":0,"sessionCount":1,"playCount":3,"lastLevelPlayed":1})");
  progress.level = 2;
  // The last start was at level 1, so one at level 2 begins the count again: 3 becomes 1, not 4.
  progress.CheckPlayCount();
  Relaunch();
  EXPECT_EQ(PlayerSave::Get<ProgressData>().playCount, 1);
  EXPECT_EQ(PlayerSave::Get<ProgressData>().lastLevelPlayed, 2);
}

TEST_F(RecordsTest, ResourcesAreStoredByNameAndExtraMembersAreDropped) {
  Settings::SetString("ResourceData", R"({"extra":1,"resources":{"HintToken":2}})");
  PlayerSave::Get<ResourceData>().Add(CoinToken, 120);
  PlayerSave::Save<ResourceData>();
  EXPECT_EQ(Settings::GetString("ResourceData"), R"({"resources":{"CoinToken":120,"HintToken":2}})");
  // Fetching a record that has no text yet is enough to store its defaults.
  PlayerSave::Get<FTUEData>();
  EXPECT_EQ(Settings::GetString("FTUEData"), R"({"hintBoosterTut":false,"rulerBoosterTut":false})");
}

TEST_F(RecordsTest, ACountStaysBetweenZeroAndTheLargestAndReportsEachChange) {
  ResourceData data;
  std::vector<std::pair<int, int>> changes;
  // Each pair holds the previous count first, the reverse of the order in which the handler
  // receives them.
  const auto listening = data.onUpdated.Subscribe(
      [&](auto, int value, int previous, const std::string&) { changes.emplace_back(previous, value); });
  // The third argument is added to the second, and both arrive as one change from 0 to 45.
  data.Add(CoinToken, 40, 5);
  // This adds no entry to the changes, and LiveToken still counts as not owned: Get below returns
  // its fallback of -1.
  data.Add(LiveToken, 1);
  data.Add(CoinToken, INT_MAX);
  // Negating INT_MIN would overflow an int. The count stays at the largest, and the call is still
  // reported, as a change from INT_MAX to itself.
  data.Use(CoinToken, INT_MIN);
  data.Set(CoinToken, 3);
  data.Use(CoinToken, 4);
  EXPECT_EQ(changes, (decltype(changes){{0, 45}, {45, INT_MAX}, {INT_MAX, INT_MAX}, {INT_MAX, 3}, {3, 0}}));
  EXPECT_EQ(data.Get(LiveToken, -1), -1);
}

// The game never stores a count below 0, but a text that was written elsewhere may hold one.
TEST_F(RecordsTest, ANegativeStoredCountIsOwnedAsNone) {
  Settings::SetString("ResourceData", R"({"resources":{"CoinToken":-50,"HintToken":-1}})");
  ResourceData& data = PlayerSave::Get<ResourceData>();
  EXPECT_EQ(data.Get(HintToken), 0);
  std::vector<std::pair<int, int>> changes;
  const auto listening = data.onUpdated.Subscribe(
      [&](auto, int value, int previous, const std::string&) { changes.emplace_back(previous, value); });
  // The stored -50 counts as 0, so the change runs from 0 to 40 and not from -50 to -10.
  data.Add(CoinToken, 40);
  EXPECT_EQ(changes, (decltype(changes){{0, 40}}));
}

TEST_F(RecordsTest, TheProgressCountersStopAtTheLargest) {
  const struct {
    const char* name;
    int ProgressData::* counter;
    void (ProgressData::*count)();
  } cases[] = {
      {"sessionCount", &ProgressData::sessionCount, &ProgressData::LoginGame},
      {"playCount", &ProgressData::playCount, &ProgressData::CheckPlayCount},
  };
  for (const auto& [name, counter, count] : cases) {
    auto& progress = PlayerSave::Get<ProgressData>();
    // CheckPlayCount starts again from 1 when the level differs from the last one played, so the
    // two are made equal to let the count reach its limit.
    progress.lastLevelPlayed = progress.level;
    // The first call below reaches INT_MAX, and the second must leave it there.
    progress.*counter = INT_MAX - 1;
    (progress.*count)();
    (progress.*count)();
    Relaunch();
    EXPECT_EQ(PlayerSave::Get<ProgressData>().*counter, INT_MAX) << name;
  }
}

}  // namespace
}  // namespace Game::MainGame
