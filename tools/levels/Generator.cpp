/*
 * Builds a level by trial: each attempt places absorbers, weaves the snakes, sets the time limit,
 * adds way blockers, checks the puzzle and paints it. Any step that fails drops the whole attempt,
 * and the next starts from an empty level.
 */
#include "Generator.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "Colors.h"
#include "Obstacles.h"
#include "Weaver.h"

namespace LevelMaker {
namespace {

constexpr int ATTEMPTS = 200;
constexpr int LEAST_COVER_PERCENT = 94;
constexpr int SECONDS_TO_LOOK = 60;
constexpr int TIME_STEP = 15;

// Nearly the whole shape is covered, the recipe's waves are reached, no more than a quarter of the snakes are
// free at the start, and every black hole and portal counts.
bool IsGoodPuzzle(const Level& level, const Recipe& recipe) {
  const Board board(level);
  const auto waves = board.Waves();
  const auto cells = recipe.shape.Cells();
  // Absorbers and way blockers count as covered too, since only gaps are empty.
  const auto covered = std::ranges::count_if(cells, [&](Cell cell) { return !board.IsEmpty(cell); });
  // Whole-number percentages: a shape of 50 cells needs 47 covered, as 4700 meets 94 * 50.
  return 100 * covered >= LEAST_COVER_PERCENT * std::ssize(cells) &&
         std::ranges::max(waves) >= recipe.waves && 4 * std::ranges::count(waves, 1) <= board.ArrowCount() &&
         NeedsEveryAbsorber(level);
}

int TimeLimit(const Level& level, const Recipe& recipe) {
  const int seconds = SECONDS_TO_LOOK + recipe.secondsPerArrow * level.arrows.size();
  // Rounds up to a multiple of TIME_STEP: 20 arrows at 5 seconds give 160, which becomes 165.
  return (seconds + TIME_STEP - 1) / TIME_STEP * TIME_STEP;
}

std::optional<Level> Attempt(const Recipe& recipe, Random& random) {
  Level level{.size = recipe.shape.tints.Size(), .name = recipe.shape.name};
  if (!PlaceAbsorbers(level, recipe, random)) return std::nullopt;
  level = Weaver(recipe, random).Weave(Board(level)).GetLevel();
  level.timeLimit = TimeLimit(level, recipe);
  // Way blockers may shorten a tail, so the check and the painting must come after them.
  if (PlaceWayBlockers(level, recipe, random) && IsGoodPuzzle(level, recipe) &&
      Paint(level, recipe, random)) {
    return level;
  }
  return std::nullopt;
}

}  // namespace

Level Generate(const Recipe& recipe) {
  if (recipe.arrows < 1)
    throw std::runtime_error(fmt::format("The shape of level {} has no room for a snake", recipe.number));
  // One generator serves all attempts, so each goes on from where the last stopped drawing, and
  // the same recipe repeats the same run.
  Random random(recipe.number);
  for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
    if (auto level = Attempt(recipe, random)) return *std::move(level);
  }
  throw std::runtime_error(fmt::format("No attempt met the recipe of level {}", recipe.number));
}

}  // namespace LevelMaker
