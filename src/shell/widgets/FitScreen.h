#pragma once

#include "engine/scene/Component.h"

namespace Game::MainGame {

// Scales a background image until its sprite is as high as the screen.
class FitScreen : public Component {
 protected:
  void OnEnable() override;

 private:
  void Fit();
};

}  // namespace Game::MainGame
