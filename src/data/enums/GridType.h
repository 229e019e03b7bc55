#pragma once

#include <boost/describe/enum.hpp>

namespace Game::Enum {

// What a cell of a grid may hold.
enum class GridType {
  // Starts the count at -1, so NormalSlither is 0 and Bomb is 17. A member put in between shifts
  // the numbers after it.
  Empty = -1,
  NormalSlither,
  LockedSlither,
  HiddenSlither,
  Obstacle,
  Router,
  Hole,
  InsideSlither,
  VanishHole,
  IceSlither,
  Tunnel,
  WoodenBox,
  Star,
  IceHole,
  DynamicObstacle,
  ColoredGridObstacle,
  Key,
  Scissor,
  Bomb
};
// Repeats the members by hand; Boost.Describe does not know one left out.
BOOST_DESCRIBE_ENUM(GridType, Empty, NormalSlither, LockedSlither, HiddenSlither, Obstacle, Router, Hole,
                    InsideSlither, VanishHole, IceSlither, Tunnel, WoodenBox, Star, IceHole, DynamicObstacle,
                    ColoredGridObstacle, Key, Scissor, Bomb)

}  // namespace Game::Enum
