#pragma once

#include "Shape.h"

namespace LevelMaker {

inline constexpr int LEVEL_COUNT = 200;

// What the difficulty curve asks of one level.
struct Recipe {
  int number = 0;
  Shape shape;
  int arrows = 0;
  int waves = 0;
  int secondsPerArrow = 0;
  int wayBlockers = 0;
  int blackHoles = 0;
  int portals = 0;
};

// The lessons are written by hand, straight into their files: make-levels leaves these alone. A level written
// by hand past LEVEL_COUNT must be listed here too, or make-levels would write over it once LEVEL_COUNT
// grows.
bool IsHandMade(int number);

Recipe MakeRecipe(int number, const Outlines& outlines);

}  // namespace LevelMaker
