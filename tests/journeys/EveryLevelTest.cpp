#include "LevelJourney.h"
#include "playtest/Bot.h"

namespace {

using namespace Game::MainGame::Gameplay;

constexpr int LEVEL_COUNT = 200;
constexpr int LEVELS_IN_A_ROW = 10;

// The parameter is the first level of a row. The rows are tests of their own, so that they run side by side.
class EveryLevel : public LevelJourney, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, IsWonByTapsWithNoHeartLost) {
  _options.fps = 20;
  LaunchWith({.level = GetParam(), .hadBoosterGifts = false});
  const auto& bumps = Record<ArrowEscapeFailedEvent>();
  const auto& plays = Record<GameFinishEvent>();
  Playtest::Bot bot(*_game);

  for (int won = 0; won < LEVELS_IN_A_ROW; ++won) {
    const int level = GetParam() + won;
    const auto moveOn = [&] {
      bot.Move();
      return std::ssize(plays) > won;
    };
    _game->Until(moveOn, "the end of level " + std::to_string(level), 90s);
    ASSERT_TRUE(plays.back().result && bumps.empty()) << "level " << level;
    ASSERT_EQ(plays.back().session.levelLoadIndex, level);
    ASSERT_EQ(State().hearts, 3);
  }
  EXPECT_EQ(State().level, GetParam() + LEVELS_IN_A_ROW);
  EXPECT_EQ(Owned("CoinToken"), 40 * (LEVELS_IN_A_ROW - 1));
}

INSTANTIATE_TEST_SUITE_P(From, EveryLevel, testing::Range(1, LEVEL_COUNT, LEVELS_IN_A_ROW),
                         testing::PrintToStringParamName());

}  // namespace
