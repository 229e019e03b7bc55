/*
 * Closes the panel four seconds after it shows, if it is still alive.
 */
#include "shell/tutorials/PinchZoomTutorialPanel.h"

#include "engine/core/Timers.h"

namespace Game::MainGame {

void PinchZoomTutorialPanel::Show() {
  Panel::Show();
  CallAfter(4s, WhileAlive(), [this] { Close(); });
}

}  // namespace Game::MainGame
