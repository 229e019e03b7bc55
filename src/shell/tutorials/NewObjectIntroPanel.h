#pragma once

#include "data/config/ConfigValue.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/panels/Panel.h"
#include "shell/tutorials/ObjectIntroDataSO.h"

namespace Game::MainGame {

// Introduces a new kind of piece. The level is paused from its creation until it closes.
class NewObjectIntroPanel : public Panel {
 public:
  void PostInit() override;
  void Setup(const ObjectIntro& intro);
  void Close() override;

  // Filled by the template.
  Handle<Image> _preview;
  Handle<Text> _nameText;
  Handle<Text> _text;

 private:
  ConfigValue _fakeBody{"fakebody", ""};
};

}  // namespace Game::MainGame
