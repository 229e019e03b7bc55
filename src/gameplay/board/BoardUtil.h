#pragma once

#include "gameplay/board/MovementData.h"

namespace Game::MainGame::Gameplay {

// What lies ahead of an arrow's head, however far.
namespace BoardUtil {

struct Intersection {
  Vec2 point;
  Object& object;
};

bool IsAheadClear(const MovementData& movementData, const Object* ignored = nullptr);
// The nearest hit. Throws when the way is clear.
Intersection GetIntersectPoint(const MovementData& movementData);

}  // namespace BoardUtil

}  // namespace Game::MainGame::Gameplay
