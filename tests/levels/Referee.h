#pragma once

#include <optional>
#include <vector>

#include "levels/Level.h"

namespace LevelMaker {

// The rules of play, written apart from the generator's so that a mistake in those shows.
class Referee {
 public:
  using Wave = std::vector<int>;

  explicit Referee(Level level);

  // The cells from the one after `from` to the board's edge.
  std::vector<Cell> Ray(Cell from, Cell direction) const;
  std::optional<int> ArrowAt(Cell cell) const;
  bool IsAbsorber(Cell cell) const;
  // Where the arrow comes out, if a portal is the first absorber ahead of it.
  std::optional<Cell> ExitOf(const Arrow& arrow) const;

  // Taps all the free arrows, again and again. Nothing when the board gets stuck.
  std::optional<std::vector<Wave>> Play();

 private:
  bool IsFree(int index) const;
  bool IsClear(Cell from, Cell direction) const;
  void Remove(int index);

  Level _level;
  Grid<std::optional<int>> _arrows;
  Grid<int> _lockTimes;
  Grid<char> _absorbers;
  int _departures = 0;
};

}  // namespace LevelMaker
