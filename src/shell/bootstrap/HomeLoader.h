#pragma once

#include "engine/scene/Component.h"

namespace Game::MainGame {

// Opens the main scene with the home panel, which shows itself.
class HomeLoader : public Component {
 protected:
  void OnCreate() override;
};

}  // namespace Game::MainGame
