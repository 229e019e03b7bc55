#pragma once

#include "engine/ui/Text.h"
#include "shell/hud/BoosterButton.h"
#include "shell/widgets/ObjectStateHandler.h"

namespace Game::MainGame::Gameplay {
struct TracerToggleEvent;
}

namespace Game::MainGame {

// Shows every arrow's path. One token buys the ruler for as long as the button lives; then it switches for
// free.
class RulerBoosterButton : public BoosterButton {
 public:
  enum State { NotBought, Off, On };

  // Filled by the template. The handler has a look for each State.
  Handle<ObjectStateHandler> _objectStateHandler;
  Handle<Text> _countTxt;

 protected:
  void Start() override;
  void OnClickSuccess() override;

 private:
  void OnTracerToggle(const Gameplay::TracerToggleEvent& event);
};

}  // namespace Game::MainGame
