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
  // Stops the way back from a press, for a click's pulse to go on from wherever it has got to.
  void HandOver() { _press.Kill(); }

 private:
  void Scale(float from, float to);

  Tween _press;
};

}  // namespace Game::MainGame
