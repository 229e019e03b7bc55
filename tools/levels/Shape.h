#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Grid.h"

namespace LevelMaker {

// The cells that a level fills. Each has a tint, a letter that names a family of colours (see Colors.cpp).
// A snake stays within one tint, which keeps a picture's parts apart.
struct Shape {
  static constexpr char OUTSIDE = '.';
  static constexpr char ANY_TINT = '#';

  std::string name;
  Grid<char> tints;

  bool Contains(Cell cell) const { return tints.Contains(cell) && tints[cell] != OUTSIDE; }
  std::vector<Cell> Cells() const;
};

// The named shapes, by level number.
using Outlines = std::map<int, Shape>;

// Reads blocks of a line "<level> <name>" and the picture's rows, with a blank line between two blocks.
Outlines ReadOutlines(const std::filesystem::path& path);

}  // namespace LevelMaker
