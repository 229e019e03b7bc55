#include <algorithm>

#include "journeys/LevelJourney.h"
#include "playtest/Bot.h"
#include "support/ShippedConfig.h"

namespace {

using namespace Game::MainGame::Gameplay;

constexpr int LEVELS_IN_A_ROW = 10;

// The parameter is the first level of a row. The rows are tests of their own, so that they run side by side.
// The last row is shorter when the count of levels is not a multiple of a row.
class EveryLevel : public LevelJourney, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, IsWonByTapsWithNoHeartLost) {
  _options.fps = 20;
  LaunchWith({.level = GetParam(), .hadBoosterGifts = false});
  const auto& bumps = Record<ArrowEscapeFailedEvent>();
  const auto& plays = Record<GameFinishEvent>();
  Playtest::Bot bot(*_game);
  const int inARow = std::min(LEVELS_IN_A_ROW, ShippedLevelCount() + 1 - GetParam());

  for (int won = 0; won < inARow; ++won) {
    const int level = GetParam() + won;
    const auto moveOn = [&] {
      bot.Move();
      return std::ssize(plays) > won;
    };
    _game->Until(moveOn, "the end of level " + std::to_string(level), 90s);
    ASSERT_TRUE(plays.back().result) << "level " << level << " was lost";
    ASSERT_THAT(bumps, testing::IsEmpty()) << "an arrow of level " << level << " bumped";
    ASSERT_EQ(plays.back().session.levelLoadIndex, level);
    ASSERT_EQ(State().hearts, 3);
  }
  EXPECT_EQ(State().level, GetParam() + inARow);
  // A win pays its coins as its screen is left, and the last screen of the row is still up.
  EXPECT_EQ(Owned("CoinToken"), 40 * (inARow - 1));
}

INSTANTIATE_TEST_SUITE_P(From, EveryLevel, testing::Range(1, ShippedLevelCount() + 1, LEVELS_IN_A_ROW),
                         testing::PrintToStringParamName());

}  // namespace
