#include "shell/tutorials/PinchZoomTutorialPanel.h"

#include "engine/core/Wait.h"

namespace Game::MainGame {

void PinchZoomTutorialPanel::Show() {
  Panel::Show();
  CloseLater().Forget();
}

Task<> PinchZoomTutorialPanel::CloseLater() {
  co_await Delay(4s, WhileAlive());
  Close();
}

}  // namespace Game::MainGame
