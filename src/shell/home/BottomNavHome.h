#pragma once

#include "engine/scene/Object.h"

namespace Game::MainGame {

// A button of the bottom navigation, which has one look while its screen is in view and another otherwise.
class BottomNavHome : public Component {
 public:
  void SetActive(bool isActive) {
    active->SetActive(isActive);
    inactive->SetActive(!isActive);
  }
  // The buttons keep their places whichever is selected.
  void SetAnchorForHome(int /*index*/) {}

  // Filled by the template.
  Handle<Object> active;
  Handle<Object> inactive;
};

}  // namespace Game::MainGame
