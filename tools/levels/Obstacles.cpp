#include "Obstacles.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "Board.h"

namespace LevelMaker {
namespace {

constexpr std::array PORTAL_COLORS{Color::Cyan, Color::Orange};
constexpr int ABSORBER_SPACING = 5;
constexpr int WAY_BLOCKER_SPACING = 4;
constexpr int WAY_BLOCKER_TRIES = 2000;
constexpr int LEAST_LOCK_TIME = 3;

int Distance(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

bool IsWellInside(const Shape& shape, Cell cell) {
  return std::ranges::all_of(DIRECTIONS, [&](Cell step) {
    return shape.Contains(cell + step) && shape.Contains(cell + step + step);
  });
}

std::vector<Cell> AbsorberSites(const Shape& shape, Random& random) {
  auto cells = shape.Cells();
  random.Shuffle(cells);
  std::vector<Cell> sites;
  for (Cell cell : cells) {
    const auto clashes = [&](Cell site) {
      return site.x == cell.x || site.y == cell.y || Distance(site, cell) < ABSORBER_SPACING;
    };
    if (IsWellInside(shape, cell) && std::ranges::none_of(sites, clashes)) sites.push_back(cell);
  }
  return sites;
}

// Whether the test holds for the waves of the level without each one of these pieces in turn.
bool HoldsWithoutEach(const Level& level, auto pieces, const auto& test) {
  for (int index = 0; index < std::ssize(level.*pieces); ++index) {
    Level reduced = level;
    (reduced.*pieces).erase((reduced.*pieces).begin() + index);
    if (!test(Board(std::move(reduced)).Waves())) return false;
  }
  return true;
}

// Frees a cell for a blocker, if it is a gap or the tip of a tail that can spare it.
bool Vacate(Level& level, Cell cell) {
  const Board board(level);
  if (board.ArrowAt(cell) == Board::NO_ARROW) return board.IsEmpty(cell);
  auto& nodes = level.arrows[board.ArrowAt(cell)].nodes;
  if (nodes.front() != cell || nodes.size() <= 3) return false;
  nodes.erase(nodes.begin());
  return true;
}

// Every blocker delays a snake, and together they add at most one wave each to the recipe's.
bool AreBlockersFair(const Level& level, const Recipe& recipe) {
  const auto waves = Board(level).Waves();
  const int extraWaves = std::ranges::max(waves) - recipe.waves;
  return IsWon(waves) && extraWaves >= 0 && extraWaves <= std::ssize(level.wayBlockers) &&
         HoldsWithoutEach(level, &Level::wayBlockers, [&](const auto& others) { return others != waves; });
}

// Tries the cell right before a head, where the player sees at once who is waiting.
void TryWayBlocker(Level& level, const Recipe& recipe, Random& random) {
  const Arrow waiting = random.Pick(level.arrows);
  const Cell cell = waiting.Head() + waiting.Direction();
  const auto isNear = [&](const WayBlocker& other) {
    return Distance(other.position, cell) < WAY_BLOCKER_SPACING;
  };
  Level trial = level;
  if (!recipe.shape.Contains(cell) || std::ranges::any_of(level.wayBlockers, isNear) || !Vacate(trial, cell))
    return;
  trial.wayBlockers.push_back({cell, random.Between(LEAST_LOCK_TIME, level.arrows.size() * 3 / 4)});
  if (AreBlockersFair(trial, recipe)) level = std::move(trial);
}

}  // namespace

bool PlaceAbsorbers(Level& level, const Recipe& recipe, Random& random) {
  const auto sites = AbsorberSites(recipe.shape, random);
  if (std::ssize(sites) < recipe.blackHoles + 2 * recipe.portals) return false;
  auto site = sites.begin() + recipe.blackHoles;
  level.blackHoles.assign(sites.begin(), site);
  for (int pair = 0; pair < recipe.portals; ++pair, site += 2) {
    level.portals.push_back({site[0], site[1], PORTAL_COLORS.at(pair)});
  }
  return true;
}

bool NeedsEveryAbsorber(const Level& level) {
  const auto isStuck = std::not_fn(IsWon);
  return HoldsWithoutEach(level, &Level::blackHoles, isStuck) &&
         HoldsWithoutEach(level, &Level::portals, isStuck);
}

bool PlaceWayBlockers(Level& level, const Recipe& recipe, Random& random) {
  for (int tries = 0; std::ssize(level.wayBlockers) < recipe.wayBlockers; ++tries) {
    if (tries == WAY_BLOCKER_TRIES) return false;
    TryWayBlocker(level, recipe, random);
  }
  return true;
}

}  // namespace LevelMaker
