#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "shell/panels/Panel.h"

namespace Game::MainGame {

// A short message that takes no touches and closes by itself.
class QuickMessagePanel : public Panel {
 public:
  // Creates one and sets it up.
  static void Open(std::string message);

  void SetUp(const std::string& message);
  void Close() override;

  // Filled by the template.
  Handle<Text> _text;

 private:
  CancellationSource _delayedClose;
};

}  // namespace Game::MainGame
