#pragma once

#include <optional>
#include <vector>

#include "Level.h"

namespace LevelMaker {

// The way out from an arrow's head.
struct Lane {
  std::vector<Cell> cells;       // Must all be clear; those beyond a portal's twin included.
  std::optional<Cell> absorber;  // The black hole or portal that it enters.
};

// A level under construction, with the rules of play.
class Board {
 public:
  static constexpr int NO_ARROW = -1;
  static constexpr int NEVER = 0;

  explicit Board(Level level);

  const Level& GetLevel() const { return _level; }
  int ArrowCount() const { return std::ssize(_level.arrows); }
  const Lane& LaneOf(int arrow) const { return _lanes[arrow]; }
  int ArrowAt(Cell cell) const {
    return _cells.Contains(cell) && _cells[cell] >= 0 ? _cells[cell] : NO_ARROW;
  }
  bool IsEmpty(Cell cell) const { return _cells.Contains(cell) && _cells[cell] == EMPTY; }
  bool PassesPortal(int arrow) const;
  Lane Trace(Cell head, Cell direction) const;

  void Add(Arrow arrow);
  // The last arrow takes over the index.
  void Remove(int arrow);

  // The wave in which each arrow leaves, from 1, or NEVER. A wave is all the arrows that are free at one
  // time.
  std::vector<int> Waves() const;

 private:
  // What a cell holds when it is not an arrow's index.
  static constexpr int EMPTY = -1;
  static constexpr int WAY_BLOCKER = -2;
  static constexpr int ABSORBER = -3;

  void Mark(const std::vector<Cell>& cells, int content);
  std::optional<Cell> TwinOf(Cell cell) const;
  bool IsLocked(Cell cell, int departures) const;
  bool IsFree(int arrow, const std::vector<int>& waves, int departures) const;

  Level _level;
  Grid<int> _cells;
  std::vector<Lane> _lanes;
};

// Whether waves, as a board gives them, clear it.
bool IsWon(const std::vector<int>& waves);

}  // namespace LevelMaker
