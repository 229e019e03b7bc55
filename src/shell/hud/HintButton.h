#pragma once

#include "shell/hud/BoosterButton.h"

namespace Game::MainGame {

// Marks an arrow whose way is clear, and brings the camera to it.
class HintButton : public BoosterButton {
 protected:
  void Start() override;
  void OnClickSuccess() override;
};

}  // namespace Game::MainGame
