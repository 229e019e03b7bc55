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

// The lessons are written by hand, straight into their files, and so is a level past LEVEL_COUNT: make-levels
// leaves these alone.
bool IsHandMade(int number);

Recipe MakeRecipe(int number, const Outlines& outlines);

}  // namespace LevelMaker
