#pragma once

#include "engine/scene/Object.h"

namespace Game::MainGame::Gameplay {

// The ruler's switch. While it is on, every arrow shows its tracer.
class TracerMode : public Component {
 public:
  // Filled by the template. Shown while the ruler is on.
  Handle<Object> _onObject;

  static bool IsOn();
  // Only notes it; the tracers follow TracerToggleEvent.
  static void SetIsOn(bool isOn);

  void Toggle();
};

}  // namespace Game::MainGame::Gameplay
