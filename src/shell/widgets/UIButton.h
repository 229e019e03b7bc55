#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Game::UI::Core {

// Makes the Button on its object pulse and vibrate when it is clicked.
class UIButton : public Component {
 public:
  void OnClick();
  // Only the pulse, the vibration and the look follow this: the button's handlers still run.
  void SetInteract(bool canInteract);

  // Filled by the template.
  Seconds _duration{0.15f};
  float _offset = 1.15f;

 protected:
  void OnCreate() override;

 private:
  bool _canInteract = true;
  Vec2 _originalScale{1};
  Tween _seq;
};

}  // namespace Game::UI::Core
