#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Game::MainGame {

// How many of the level's arrows have left the board.
class ArrowCountView : public Component {
 public:
  // Filled by the template. In the format, {0} is the arrows that have left and {1} all of them.
  Handle<Text> _text;
  std::string _format;

 protected:
  void Start() override;

 private:
  void OnCountChange(int value);

  int _total = 0;
  Tween _pulse;
};

}  // namespace Game::MainGame
