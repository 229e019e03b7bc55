#pragma once

#include "shell/panels/Panel.h"

namespace Game::MainGame {

// Holds the level still from its creation until it closes.
class PausePanel : public Panel {
 public:
  void PostInit() override;
  void Close() override;

  void Home();
  void Replay();
  void InitDebugConsole();

  // Filled by the template.
  Handle<Object> _debugButton;
};

}  // namespace Game::MainGame
