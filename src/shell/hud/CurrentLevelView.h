#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace Game::MainGame {

// Writes the player's level on a label.
class CurrentLevelView : public Component {
 public:
  // Filled by the template. Without a label it takes the Text of its own object.
  std::string _levelFormat = "Level {0}";
  int _offset = 0;
  Handle<Text> _levelText;

 protected:
  void OnEnable() override;
};

}  // namespace Game::MainGame
