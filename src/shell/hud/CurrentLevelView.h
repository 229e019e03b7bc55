#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace Game::MainGame {

// Writes the player's level on a label.
class CurrentLevelView : public Component {
 public:
  // Filled by the template. Without a label it takes the Text of its own object. The format is a key of the
  // string table, whose text shows the level at {0}.
  std::string _levelFormat = "game.level";
  int _offset = 0;
  Handle<Text> _levelText;

 protected:
  void OnEnable() override;
};

}  // namespace Game::MainGame
