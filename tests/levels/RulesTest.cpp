#include <gtest/gtest.h>

#include "Referee.h"
#include "levels/Board.h"

namespace LevelMaker {
namespace {

// Two snakes pointing right, one above the other. The lower one's way runs through a blocker of no count,
// which the game opens only once a snake has left.
Level WithBlockerOfNoCount(bool withUpperSnake) {
  Level level{.size = {4, 2}};
  level.arrows.push_back({.nodes = {{0, 0}, {1, 0}}});
  if (withUpperSnake) level.arrows.push_back({.nodes = {{0, 1}, {1, 1}}});
  level.wayBlockers.push_back({.position = {2, 0}, .lockTime = 0});
  return level;
}

TEST(Rules, ABlockerOfNoCountOpensAtTheFirstDeparture) {
  EXPECT_EQ(Referee(WithBlockerOfNoCount(false)).Play(), std::nullopt) << "Nobody can leave first.";
  EXPECT_EQ(Board(WithBlockerOfNoCount(false)).Waves(), std::vector{Board::NEVER});

  const std::vector<Referee::Wave> waves{{1}, {0}};
  EXPECT_EQ(Referee(WithBlockerOfNoCount(true)).Play(), waves);
  EXPECT_EQ(Board(WithBlockerOfNoCount(true)).Waves(), (std::vector{2, 1}));
}

}  // namespace
}  // namespace LevelMaker
