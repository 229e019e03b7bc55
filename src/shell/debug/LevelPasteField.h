#pragma once

#include "engine/ui/TextField.h"
#include "shell/flow/CommonAction.h"

namespace Game::MainGame {

// Plays the level text that a tester has pasted.
class LevelPasteField : public Component {
 public:
  static constexpr int PASTED_LEVEL = 9999;

  // Filled by the template.
  Handle<TextField> input;

  void PlayLevelJson() { CommonAction::PlayLevelJson(input->GetText(), PASTED_LEVEL); }
};

}  // namespace Game::MainGame
