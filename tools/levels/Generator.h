#pragma once

#include "Level.h"
#include "Recipe.h"

namespace LevelMaker {

// The level's number is its seed. Throws when the shape is too small for a snake, or no attempt meets the
// recipe.
Level Generate(const Recipe& recipe);

}  // namespace LevelMaker
