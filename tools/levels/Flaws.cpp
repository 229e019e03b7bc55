#include "Flaws.h"

#include <algorithm>
#include <cstdlib>

namespace LevelMaker {
namespace {

constexpr int PER_COVERED_CELL = -30;
constexpr int PER_ARROW_OFF = 25;
constexpr int PER_STUB = 15;
constexpr int PER_LONG_SNAKE_MISSING = 30;
constexpr int PER_WAVE_OFF = 80;
constexpr int PER_CROWDING = 4;
constexpr int PER_VISITOR_MISSING = 80;
constexpr int VISITORS_WANTED = 3;

int Shortfall(int value, int wanted) { return std::max(0, wanted - value); }

// A full board of the right number of snakes, few of them stubs and some of them long.
int BodyFlaws(const Board& board, const Recipe& recipe) {
  const auto& arrows = board.GetLevel().arrows;
  int covered = 0;
  for (const auto& arrow : arrows) covered += arrow.nodes.size();
  const int stubs = std::ranges::count_if(arrows, [](const Arrow& arrow) { return arrow.nodes.size() == 2; });
  const int longSnakes = std::ranges::count_if(
      arrows, [&](const Arrow& arrow) { return std::ssize(arrow.nodes) * recipe.arrows >= 2 * covered; });
  return PER_COVERED_CELL * covered + PER_ARROW_OFF * std::abs(board.ArrowCount() - recipe.arrows) +
         PER_STUB * stubs + PER_LONG_SNAKE_MISSING * Shortfall(longSnakes, recipe.arrows / 10);
}

// The right number of waves, and of even size: a crowded one is tapped away without thought.
int WaveFlaws(const Board& board, const Recipe& recipe) {
  std::vector<int> sizes;
  for (int wave : board.Waves()) {
    if (wave > std::ssize(sizes)) sizes.resize(wave);
    ++sizes[wave - 1];
  }
  int crowding = 0;
  for (int size : sizes) {
    const int excess = Shortfall(recipe.arrows / recipe.waves + 1, size);
    crowding += excess * excess;
  }
  return PER_WAVE_OFF * std::abs(static_cast<int>(sizes.size()) - recipe.waves) + PER_CROWDING * crowding;
}

int Visitors(const Board& board, Cell absorber) {
  int visitors = 0;
  for (int arrow = 0; arrow < board.ArrowCount(); ++arrow)
    visitors += board.LaneOf(arrow).absorber == absorber;
  return visitors;
}

// Several snakes for every black hole, and some for each end of a portal.
int AbsorberFlaws(const Board& board) {
  int missing = 0;
  for (Cell hole : board.GetLevel().blackHoles) missing += Shortfall(Visitors(board, hole), VISITORS_WANTED);
  for (const auto& portal : board.GetLevel().portals) {
    for (Cell end : {portal.pos1, portal.pos2})
      missing += Shortfall(Visitors(board, end), VISITORS_WANTED - 1);
  }
  return PER_VISITOR_MISSING * missing;
}

}  // namespace

int CountFlaws(const Board& board, const Recipe& recipe) {
  return BodyFlaws(board, recipe) + WaveFlaws(board, recipe) + AbsorberFlaws(board);
}

}  // namespace LevelMaker
