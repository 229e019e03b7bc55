#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "shell/panels/Panel.h"

namespace Game::MainGame {

// The banner that names a level at its start, and then slides away.
class LevelNamePanel : public Panel {
 public:
  void SetUp(const std::string& message);
  void Show() override;

  // Filled by the template.
  Handle<Text> _text;
  Handle<::RectTransform> _holder;

 private:
  Task<> SlideAway();
};

}  // namespace Game::MainGame
