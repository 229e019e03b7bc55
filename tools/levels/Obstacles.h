#pragma once

#include "Level.h"
#include "Random.h"
#include "Recipe.h"

namespace LevelMaker {

// Puts black holes and portals well inside an empty level, no two in one row or column, so that no exit lane
// meets another. False when the shape has no room.
bool PlaceAbsorbers(Level& level, const Recipe& recipe, Random& random);

// Whether the level could not be won without any one of its black holes or portal pairs.
bool NeedsEveryAbsorber(const Level& level);

// Adds way blockers to a woven level. Each holds back a snake that would be free, and opens in time.
// False when no place does that.
bool PlaceWayBlockers(Level& level, const Recipe& recipe, Random& random);

}  // namespace LevelMaker
