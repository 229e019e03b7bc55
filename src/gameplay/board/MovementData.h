#pragma once

#include "engine/scene/Object.h"
#include "gameplay/level/LevelData.h"

namespace Game::MainGame::Gameplay {

// Where an arrow's head is, and where it points.
struct MovementData {
  Cell position{0};
  // The last step of its path, which is not normalised.
  Vec2Int direction{0};
  // The arrow, whose own body is never in its way.
  Handle<Object> mover;

  Vec2 GetDir3() const { return direction; }
};

}  // namespace Game::MainGame::Gameplay
