/*
 * Checks every shipped level against the promises of the level design: size, shape, colours,
 * difficulty and the use of obstacles. The levels are read once through StoredLevels, and most
 * tests walk them with ForEachLevel. Whatever depends on play is asked of a Referee, built anew
 * for each game because playing empties its board. Levels made by hand are exempt from the checks
 * on snake mix and pacing.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "Referee.h"
#include "StoredLevels.h"
#include "levels/Recipe.h"
#include "support/ShippedConfig.h"

namespace LevelMaker {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::Le;

auto IsBetween(auto least, auto most) { return AllOf(Ge(least), Le(most)); }

// A failed ASSERT inside the check returns from that call only, so the remaining levels are still
// examined and the trace names the one at fault.
void ForEachLevel(const auto& check) {
  for (const auto& [number, level] : StoredLevels()) {
    SCOPED_TRACE("level " + std::to_string(number));
    check(number, level);
  }
}

// A cell used by two pieces is listed twice, which is how the test of well-formed pieces finds
// overlaps.
std::vector<Cell> OccupiedCells(const Level& level) {
  std::vector<Cell> cells = level.blackHoles;
  for (const auto& arrow : level.arrows) cells.insert(cells.end(), arrow.nodes.begin(), arrow.nodes.end());
  for (const auto& blocker : level.wayBlockers) cells.push_back(blocker.position);
  for (const auto& portal : level.portals) cells.insert(cells.end(), {portal.pos1, portal.pos2});
  return cells;
}

int CountBends(const Arrow& arrow) {
  int bends = 0;
  const auto& nodes = arrow.nodes;
  // Compares each step with the one before. The nodes (0,0), (1,0), (1,1) make the steps (1,0) and
  // (0,1), which is one bend. Fewer than three nodes give none.
  for (size_t i = 2; i < nodes.size(); ++i) bends += nodes[i] - nodes[i - 1] != nodes[i - 1] - nodes[i - 2];
  return bends;
}

TEST(ShippedLevels, FitTheScreenAndHoldWellFormedPieces) {
  // The folder may hold nothing but the counted levels: a stray file or a gap in the numbers shows
  // up here.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(LEVEL_FOLDER), {}), ShippedLevelCount());
  ForEachLevel([](int, const Level& level) {
    EXPECT_THAT(level.size.x, IsBetween(5, 28));
    // A board 5 wide may be up to 12 high, and one 28 wide up to 31.
    EXPECT_THAT(level.size.y, IsBetween(5, std::max(level.size.x + 3, 12)));
    Grid<int> pieces(level.size, 0);
    for (Cell cell : OccupiedCells(level)) {
      // Contains has to come first, as it keeps a cell off the board from being used as an index.
      // The count passes 1 when a second piece claims the cell.
      ASSERT_TRUE(pieces.Contains(cell) && ++pieces[cell] == 1) << "at " << cell.x << "," << cell.y;
    }
    for (const auto& [nodes, color] : level.arrows) {
      EXPECT_GE(nodes.size(), 2u);
      EXPECT_TRUE(color >= Color::Red && color <= Color::Black);
      for (size_t i = 1; i < nodes.size(); ++i) EXPECT_THAT(DIRECTIONS, Contains(nodes[i] - nodes[i - 1]));
    }
  });
}

// make-levels would write over a level past its count if that count grew.
TEST(ShippedLevels, PastTheGeneratorsCountAreHandMade) {
  for (int number = LEVEL_COUNT + 1; number <= ShippedLevelCount(); ++number) {
    EXPECT_TRUE(IsHandMade(number)) << "level " << number
                                    << " is missing from IsHandMade in tools/levels/Recipe.cpp";
  }
}

TEST(ShippedLevels, NoArrowFacesItselfAndNoExitLaneMeetsAnAbsorber) {
  ForEachLevel([](int, const Level& level) {
    const Referee referee(level);
    for (const auto& arrow : level.arrows) {
      // Compares arrow indices, so an empty cell, which has none, never counts as the arrow's own.
      const auto isOwn = [&](Cell cell) { return referee.ArrowAt(cell) == referee.ArrowAt(arrow.Head()); };
      EXPECT_TRUE(std::ranges::none_of(referee.Ray(arrow.Head(), arrow.Direction()), isOwn));
      const auto exit = referee.ExitOf(arrow);
      if (!exit) continue;
      for (Cell cell : referee.Ray(*exit, arrow.Direction())) {
        EXPECT_FALSE(isOwn(cell) || referee.IsAbsorber(cell));
      }
    }
  });
}

TEST(ShippedLevels, TouchingSnakesDifferAndPortalsKeepTheirColour) {
  ForEachLevel([](int, const Level& level) {
    const Referee referee(level);
    // The colours of arrows that leave through a portal go round in sixes: index 0 has to be
    // colour 1, index 5 colour 6 and index 6 colour 1 again.
    for (int index = 0; index < std::ssize(level.arrows); ++index) {
      const Arrow& arrow = level.arrows[index];
      // What comes out of a portal has no colour of its own, and so takes the one of its index.
      if (referee.ExitOf(arrow)) EXPECT_EQ(static_cast<int>(arrow.color), index % 6 + 1);
      for (Cell node : arrow.nodes) {
        for (Cell direction : DIRECTIONS) {
          // Empty cells and cells off the board fall back to the arrow's own index, and are
          // thereby skipped like its own nodes.
          const int other = referee.ArrowAt(node + direction).value_or(index);
          if (other != index) EXPECT_NE(level.arrows[other].color, arrow.color);
        }
      }
    }
  });
}

TEST(ShippedLevels, FillTheirShapesAndOneInFiveIsANamedOutline) {
  const Outlines outlines = ReadOutlines(OUTLINES_FILE);
  EXPECT_THAT(outlines.size(), IsBetween(36u, 44u));
  ForEachLevel([&](int number, const Level& level) {
    // A level without an outline is measured against its full rectangle.
    const Shape shape =
        outlines.contains(number) ? outlines.at(number) : Shape{.tints = {level.size, Shape::ANY_TINT}};
    const auto occupied = OccupiedCells(level);
    EXPECT_EQ(level.name, shape.name);
    EXPECT_TRUE(std::ranges::all_of(occupied, [&](Cell cell) { return shape.Contains(cell); }));
    // Kept in whole numbers: a shape of 100 cells needs at least 85 of them occupied.
    EXPECT_GE(100 * occupied.size(), 85 * shape.Cells().size());
  });
}

TEST(ShippedLevels, MixShortSnakesWithLongWindingOnes) {
  ForEachLevel([](int number, const Level& level) {
    if (IsHandMade(number)) return;
    const auto isShort = [](const Arrow& arrow) { return arrow.nodes.size() <= 4; };
    const auto winds = [](const Arrow& arrow) { return arrow.nodes.size() >= 8 && CountBends(arrow) >= 2; };
    EXPECT_TRUE(std::ranges::any_of(level.arrows, isShort));
    EXPECT_TRUE(std::ranges::any_of(level.arrows, winds));
  });
}

// A departure never blocks anything, so a board that is won in waves is won in any order of free taps.
TEST(ShippedLevels, AreWonInEnoughWavesWithTimeToSpare) {
  ForEachLevel([](int number, const Level& level) {
    const auto waves = Referee(level).Play();
    ASSERT_TRUE(waves);
    // Ten arrows need a time limit of at least 60 before level 20, and of at least 15 from there
    // on.
    EXPECT_GE(level.timeLimit, (number < 20 ? 6 : 1.5) * level.arrows.size());
    if (number < 20) return;
    EXPECT_GE(std::ssize(*waves), number < 100 ? 6 : 12);
    // At most a quarter of the arrows may be free at the start, so 10 out of 40.
    EXPECT_LE(4 * waves->front().size(), level.arrows.size());
  });
}

TEST(ShippedLevels, GrowWithABreatherAfterEachHardOne) {
  const auto& levels = StoredLevels();
  EXPECT_EQ(levels.at(1).size, (Cell{5, 5}));
  EXPECT_EQ(levels.at(1).arrows.size(), 3u);
  EXPECT_GE(levels.at(LEVEL_COUNT).size.x * levels.at(LEVEL_COUNT).size.y, 24 * 27);
  // A level that gets stuck throws here instead of counting as one with few waves.
  const auto waves = [&](int number) { return Referee(levels.at(number)).Play().value().size(); };
  // Every fifth level from 10 is a hard one. Stopping before LEVEL_COUNT ensures that the level
  // after it exists.
  for (int hard = 10; hard < LEVEL_COUNT; hard += 5) {
    if (IsHandMade(hard)) continue;
    EXPECT_LT(waves(hard + 1), waves(hard)) << "level " << hard;
    EXPECT_LT(levels.at(hard + 1).arrows.size(), levels.at(hard).arrows.size()) << "level " << hard;
  }
}

// The pieces of one kind start at their lesson, are on about a third of the later levels, and each changes
// how its level is solved.
void CheckObstacles(auto pieces, int lesson) {
  std::vector<int> numbers;
  ForEachLevel([&](int number, const Level& level) {
    if ((level.*pieces).empty()) return;
    numbers.push_back(number);
    const auto waves = Referee(level).Play();
    for (size_t index = 0; index < (level.*pieces).size(); ++index) {
      // Takes away one piece at a time and plays again. If the waves come out the same, that piece
      // was mere decoration. A board that gets stuck without it also counts as changed.
      Level without = level;
      (without.*pieces).erase((without.*pieces).begin() + index);
      EXPECT_NE(Referee(without).Play(), waves);
    }
  });
  // The levels come in ascending order, so the first number is where the piece is introduced. With
  // none at all, at() throws.
  EXPECT_EQ(numbers.at(0), lesson);
  // If LEVEL_COUNT were 105, a lesson at 15 would ask for 30 levels, give or take 6.
  EXPECT_NEAR(numbers.size(), (LEVEL_COUNT - lesson) / 3.0, 6);
}

TEST(ShippedLevels, WayBlockersMatterFromLevel15) { CheckObstacles(&Level::wayBlockers, 15); }
TEST(ShippedLevels, BlackHolesMatterFromLevel31) { CheckObstacles(&Level::blackHoles, 31); }
TEST(ShippedLevels, PortalsMatterFromLevel31) { CheckObstacles(&Level::portals, 31); }

}  // namespace
}  // namespace LevelMaker
