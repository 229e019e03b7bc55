/*
 * Plays a level by the rules and tells in which waves its arrows leave. The constructor spreads
 * the level over grids with one entry per cell, which the lane checks then read. Play gathers the
 * free arrows, removes them and repeats, and each removal raises the departure count that opens
 * way blockers. Playing uses up the board, so a fresh Referee is needed for each game.
 */
#include "Referee.h"

#include <algorithm>
#include <utility>

namespace LevelMaker {

Referee::Referee(Level level)
    : _level(std::move(level)),
      _arrows(_level.size, std::nullopt),
      _lockTimes(_level.size, 0),
      _absorbers(_level.size, false) {
  for (int index = 0; index < std::ssize(_level.arrows); ++index) {
    for (Cell node : _level.arrows[index].nodes) _arrows[node] = index;
  }
  // As in the game, a blocker opens at the first departure at the earliest, whatever its count says.
  for (const auto& blocker : _level.wayBlockers) _lockTimes[blocker.position] = std::max(blocker.lockTime, 1);
  for (Cell hole : _level.blackHoles) _absorbers[hole] = true;
  for (const auto& portal : _level.portals) _absorbers[portal.pos1] = _absorbers[portal.pos2] = true;
}

// Runs on through arrows, blockers and absorbers alike, unlike IsClear, which ends at the first
// absorber.
std::vector<Cell> Referee::Ray(Cell from, Cell direction) const {
  std::vector<Cell> cells;
  for (Cell cell = from + direction; _arrows.Contains(cell); cell = cell + direction) cells.push_back(cell);
  return cells;
}

std::optional<int> Referee::ArrowAt(Cell cell) const {
  return _arrows.Contains(cell) ? _arrows[cell] : std::nullopt;
}

bool Referee::IsAbsorber(Cell cell) const { return _absorbers[cell]; }

std::optional<Cell> Referee::ExitOf(const Arrow& arrow) const {
  const auto ray = Ray(arrow.Head(), arrow.Direction());
  const auto entry = std::ranges::find_if(ray, [&](Cell cell) { return IsAbsorber(cell); });
  // Nothing comes out when the lane reaches the edge, nor when a black hole is the first absorber,
  // which falls through the loop below.
  if (entry == ray.end()) return std::nullopt;
  for (const auto& portal : _level.portals) {
    if (*entry == portal.pos1) return portal.pos2;
    if (*entry == portal.pos2) return portal.pos1;
  }
  return std::nullopt;
}

std::optional<std::vector<Referee::Wave>> Referee::Play() {
  std::vector<Wave> waves;
  while (_departures < std::ssize(_level.arrows)) {
    Wave& wave = waves.emplace_back();
    // The whole wave is chosen before anything is removed, so an arrow freed by this wave waits
    // for the next one.
    for (int index = 0; index < std::ssize(_level.arrows); ++index) {
      if (IsFree(index)) wave.push_back(index);
    }
    if (wave.empty()) return std::nullopt;
    for (int index : wave) Remove(index);
  }
  return waves;
}

bool Referee::IsFree(int index) const {
  const Arrow& arrow = _level.arrows[index];
  // An empty head cell means that the arrow has already left. Without this test it would join
  // every later wave.
  if (!ArrowAt(arrow.Head()) || !IsClear(arrow.Head(), arrow.Direction())) return false;
  const auto exit = ExitOf(arrow);
  return !exit || IsClear(*exit, arrow.Direction());
}

// Up to the board's edge or the first absorber.
bool Referee::IsClear(Cell from, Cell direction) const {
  for (Cell cell = from + direction; _arrows.Contains(cell) && !IsAbsorber(cell); cell = cell + direction) {
    // A blocker with lock time 2 is shut after 0 or 1 departures and open after 2. Cells without a
    // blocker hold 0 and never block.
    if (_arrows[cell] || _lockTimes[cell] > _departures) return false;
  }
  return true;
}

void Referee::Remove(int index) {
  for (Cell node : _level.arrows[index].nodes) _arrows[node].reset();
  ++_departures;
}

}  // namespace LevelMaker
