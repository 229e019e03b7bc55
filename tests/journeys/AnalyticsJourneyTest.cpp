/*
 * Plays levels through the real panels and compares the complete list of analytics lines with the
 * one expected, in order. The helpers at the top build the expected lines, and the fixture wins a
 * level and moves on to the next. Since the whole list is compared, a line that is missing,
 * doubled or out of place fails the test.
 */
#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "journeys/Journey.h"
#include "support/Reports.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

std::string LevelStart(int level, int plays, int sessions) {
  return fmt::format(R"(level_start level="{}" level_mode="Tracking_Level" play_count={} session_count={})",
                     level, plays, sessions);
}

std::string LevelEnd(int level, const std::string& reason, int plays, int sessions) {
  // Success follows from the reason: "None" means the level was won, and any other reason gives a
  // false value.
  return fmt::format(
      R"(level_end level="{}" level_mode="Tracking_Level" reason="{}" play_count={} session_count={} success="{}")",
      level, reason, plays, sessions, Strings::FromBool(reason == "None"));
}

// The saved level has been raised by the time the coins of a win arrive.
std::string WinReward(int level) {
  // After winning level 3 the line carries level 4 and a balance of 120. The balance is right only
  // for a player who began without coins and has earned nothing but these rewards.
  return fmt::format(R"(resource_earn level_mode="Tracking_Level" level={} amount=40 balance={} )"
                     R"(item="complete_level_no_ads" item_type="free_to_play" resource_currency="CoinToken")",
                     level + 1, 40 * level);
}

class AnalyticsJourney : public Journey {
 protected:
  void Win() {
    ClearBoard();
    _game->Until("LevelCompletePanel");
    _game->Wait(2s);
  }

  void GoOnTo(int level) {
    _game->Press("LevelCompletePanel", "NextLevel");
    // The level number is awaited first, so that the game panel is looked for only once the new
    // level is loaded.
    _game->Until([&] { return State().loaded == level; }, "the next level");
    _game->Until("GamePanel");
  }
};

TEST_F(AnalyticsJourney, ANewPlayersFirstLevelsAreReportedInOrder) {
  Relaunch();
  std::vector<std::string> expected{LevelStart(1, 1, 1),
                                    R"(level_ingame Tracking_Tut_complete="level_0001_tut_finish")"};
  for (int level = 1; level <= 4; ++level) {
    Win();
    // The review request must appear after level 4 and not after the three before it. It has to be
    // answered before the next level can be chosen, and it reports to a list of its own.
    ASSERT_EQ(_game->IsShown("ReviewPanel"), level == 4);
    if (level == 4) {
      _game->Press("ReviewPanel", "Select5");
      _game->Press("ReviewPanel", "Rate");
      _game->Wait(2s);
    }
    GoOnTo(level + 1);
    expected.insert(expected.end(),
                    {LevelEnd(level, "None", 1, 1), WinReward(level), LevelStart(level + 1, 1, 1)});
  }
  EXPECT_THAT(Reports("analytics"), ElementsAreArray(expected));
  EXPECT_THAT(Reports("reviews"), ElementsAre("review_launched"));
}

TEST_F(AnalyticsJourney, ALevelLeftByQuittingIsReportedAtTheNextLaunchAndOnlyThen) {
  LaunchWith({.level = 3});
  _game->Wait(1s);
  PressPlay();
  Relaunch();
  Relaunch();
  // The end of the abandoned play is reported by the second launch, hence session 2 with play
  // count 1. The third launch must add nothing, and the saved level stays at 3.
  EXPECT_THAT(Reports("analytics"), ElementsAre(LevelStart(3, 1, 1), LevelEnd(3, "LeaveGame", 1, 2)));
  EXPECT_EQ(State().level, 3);
}

}  // namespace
