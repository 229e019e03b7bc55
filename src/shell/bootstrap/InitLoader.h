#pragma once

#include "engine/scene/Component.h"

namespace Game::MainGame {

// A start for a scene that needs the items and none of the bootstrap.
class InitLoader : public Component {
 protected:
  void Start() override;
};

}  // namespace Game::MainGame
