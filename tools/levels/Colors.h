#pragma once

#include "Level.h"
#include "Random.h"
#include "Recipe.h"

namespace LevelMaker {

// Shuffles the arrows and colours them so that no two that touch are alike. False when that fails.
bool Paint(Level& level, const Recipe& recipe, Random& random);

}  // namespace LevelMaker
