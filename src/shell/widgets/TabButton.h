#pragma once

#include <optional>

#include "engine/tween/Motion.h"
#include "engine/ui/Image.h"

namespace Game::MainGame {

class TabController;

// A button of the tab bar above it. A StateHandler on its object shows 1 while it is selected, and else 0.
class TabButton : public Component {
 public:
  void OnSelected();
  void UpdateState(bool isSelected);
  // Its size when it is selected.
  Vec2 GetTextureSize() const { return _mainImg->GetSprite().Size(); }

  // Filled by the template.
  int _index = 0;
  Handle<Image> _mainImg;
  std::optional<Motion> _showMotion;
  std::optional<Motion> _hideMotion;

 protected:
  void OnEnable() override;

 private:
  Handle<TabController> _controller;
  Tween _playing;
};

}  // namespace Game::MainGame
