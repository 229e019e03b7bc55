#pragma once

#include "shell/panels/Panel.h"

namespace Game::MainGame {

// Shows the pinch gesture for a few seconds, while the level goes on.
class PinchZoomTutorialPanel : public Panel {
 public:
  void Show() override;
};

}  // namespace Game::MainGame
