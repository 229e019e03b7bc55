#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Game::MainGame {

// Shrinks its object while a finger is on it, and clicks.
class ButtonAnimHandler : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void Scale(float from, float to);

  Tween _press;
};

}  // namespace Game::MainGame
