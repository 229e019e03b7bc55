#pragma once

#include <string>
#include <vector>

#include "Grid.h"

namespace LevelMaker {

// Numbered as in the level files.
enum class Color {
  None,
  Red,
  Blue,
  Green,
  Yellow,
  Purple,
  Pink,
  Cyan,
  DarkGreen,
  Orange,
  Lime,
  DarkViolet,
  Black
};

struct Arrow {
  std::vector<Cell> nodes;  // Tail first.
  Color color = Color::None;

  Cell Head() const { return nodes.back(); }
  Cell Direction() const { return Head() - nodes[nodes.size() - 2]; }
};

struct WayBlocker {
  Cell position;
  int lockTime = 0;
};

struct Portal {
  Cell pos1;
  Cell pos2;
  Color color = Color::None;
};

// What a level file holds.
struct Level {
  Cell size;
  int timeLimit = 0;
  std::string name;
  std::vector<Arrow> arrows;
  std::vector<WayBlocker> wayBlockers;
  std::vector<Cell> blackHoles;
  std::vector<Portal> portals;
};

// JSON with one piece on each line, so that a change reads well in a diff.
std::string ToText(const Level& level);

}  // namespace LevelMaker
