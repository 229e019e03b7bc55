#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "gameplay/level/LevelData.h"

namespace Game::MainGame::Gameplay {

// The tile under a piece. When the board is cleared, the board has the tiles ripple away from the last
// arrow's head.
class Grid final : public Component {
 public:
  // The ripple's speed, in cells a second.
  static constexpr float DELAYFACTOR = 20;
  static constexpr Seconds DISAPPEARTIME = 400ms;

  // How long the win waits for the ripple on a board of that size.
  static Seconds GetDisappearDelay(Vec2Int size);

  void Init(Cell coord);
  void Disappear(Cell lastCoord);

 private:
  Cell _coord{0};
};

}  // namespace Game::MainGame::Gameplay
