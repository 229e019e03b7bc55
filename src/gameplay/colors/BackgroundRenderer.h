#pragma once

#include "engine/render/GradientRenderer.h"

namespace Game::MainGame::Gameplay {

// What stands behind the board. It changes when a level is loaded.
class BackgroundRenderer : public Component {
 public:
  virtual void ChangeRandomBg() = 0;

 protected:
  void Start() override;
};

// Moves on to the next gradient every five levels.
class GradientImageBackground : public BackgroundRenderer {
 public:
  // Filled by the template.
  Handle<GradientRenderer> _image;

  void ChangeRandomBg() override;
  void ShowGradientOf(int level);
};

}  // namespace Game::MainGame::Gameplay
