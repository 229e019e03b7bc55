#pragma once

#include "engine/ui/Text.h"
#include "shell/panels/Panel.h"

namespace Game::MainGame {

// The player's switches, the privacy policy and the version.
class SettingPanel : public Panel {
 public:
  void SetUp() { Show(); }
  void Policy();

  // Filled by the template.
  Handle<Text> version;

 protected:
  void Start() override;
};

}  // namespace Game::MainGame
