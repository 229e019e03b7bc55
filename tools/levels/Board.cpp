/*
 * Keeps a level together with a grid of what each cell holds and the exit lane of each arrow, and
 * plays the level out in waves. An arrow's index is shared by the level's list, the lanes and the
 * grid, so Add and Remove change all three together. Lanes depend only on absorbers, not on other
 * arrows, so they are traced once, when an arrow is added.
 */
#include "Board.h"

#include <algorithm>
#include <utility>

namespace LevelMaker {

Board::Board(Level level) : _level(std::move(level)), _cells(_level.size, EMPTY) {
  for (const auto& blocker : _level.wayBlockers) _cells[blocker.position] = WAY_BLOCKER;
  for (const auto& portal : _level.portals) Mark({portal.pos1, portal.pos2}, ABSORBER);
  Mark(_level.blackHoles, ABSORBER);
  // Add numbers arrows by the current count, so the list is emptied first; the absorbers are
  // already marked because Trace looks for them.
  for (auto& arrow : std::exchange(_level.arrows, {})) Add(std::move(arrow));
}

bool Board::PassesPortal(int arrow) const {
  return _lanes[arrow].absorber && TwinOf(*_lanes[arrow].absorber);
}

Lane Board::Trace(Cell head, Cell direction) const {
  Lane lane;
  for (Cell cell = head + direction; _cells.Contains(cell); cell = cell + direction) {
    // Only the first absorber takes the arrow in. A later one joins the cells that must be clear,
    // which IsFree never finds it to be.
    if (_cells[cell] != ABSORBER || lane.absorber) {
      lane.cells.push_back(cell);
      continue;
    }
    lane.absorber = cell;
    const auto twin = TwinOf(cell);
    if (!twin) break;
    // The loop's step then moves on from the twin in the same direction, so the twin itself is not
    // in the lane.
    cell = *twin;
  }
  return lane;
}

void Board::Add(Arrow arrow) {
  Mark(arrow.nodes, ArrowCount());
  _lanes.push_back(Trace(arrow.Head(), arrow.Direction()));
  _level.arrows.push_back(std::move(arrow));
}

void Board::Remove(int arrow) {
  // Renumbering comes before clearing: when the arrow is itself the last, its cells must end up
  // empty.
  Mark(_level.arrows.back().nodes, arrow);
  Mark(_level.arrows[arrow].nodes, EMPTY);
  std::swap(_level.arrows[arrow], _level.arrows.back());
  std::swap(_lanes[arrow], _lanes.back());
  _level.arrows.pop_back();
  _lanes.pop_back();
}

std::vector<int> Board::Waves() const {
  std::vector<int> waves(ArrowCount(), NEVER);
  std::vector<int> leaving;
  for (int wave = 1, departures = 0;; ++wave, departures += leaving.size()) {
    leaving.clear();
    for (int arrow = 0; arrow < ArrowCount(); ++arrow) {
      if (waves[arrow] == NEVER && IsFree(arrow, waves, departures)) leaving.push_back(arrow);
    }
    if (leaving.empty()) return waves;
    // Waves are set only after the scan, so an arrow does not open the way for others in its own
    // wave.
    for (int arrow : leaving) waves[arrow] = wave;
  }
}

void Board::Mark(const std::vector<Cell>& cells, int content) {
  for (Cell cell : cells) _cells[cell] = content;
}

std::optional<Cell> Board::TwinOf(Cell cell) const {
  for (const auto& portal : _level.portals) {
    if (cell == portal.pos1) return portal.pos2;
    if (cell == portal.pos2) return portal.pos1;
  }
  return std::nullopt;
}

// As in the game, a blocker opens at the first departure at the earliest, whatever its count says.
bool Board::IsLocked(Cell cell, int departures) const {
  const int count = std::ranges::find(_level.wayBlockers, cell, &WayBlocker::position)->lockTime;
  // A count of 3 stays locked after 2 departures and opens after the third.
  return std::max(count, 1) > departures;
}

bool Board::IsFree(int arrow, const std::vector<int>& waves, int departures) const {
  return std::ranges::none_of(_lanes[arrow].cells, [&](Cell cell) {
    const int content = _cells[cell];
    // An arrow's own body does not block it, nor does one that left in an earlier wave.
    if (content >= 0) return content != arrow && waves[content] == NEVER;
    return content == WAY_BLOCKER ? IsLocked(cell, departures) : content == ABSORBER;
  });
}

bool IsWon(const std::vector<int>& waves) { return std::ranges::count(waves, Board::NEVER) == 0; }

}  // namespace LevelMaker
