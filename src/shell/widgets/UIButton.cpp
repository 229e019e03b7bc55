#include "shell/widgets/UIButton.h"

#include "engine/tween/IdleAnimation.h"
#include "engine/ui/Button.h"
#include "services/vibration/Vibrator.h"
#include "shell/widgets/StateHandler.h"

namespace Game::UI::Core {

using Modules::Vibration::VibrationPresetType;
using Modules::Vibration::Vibrator;

void UIButton::OnCreate() {
  auto* button = GetObject().Find<Button>();
  if (!button) return;
  _originalScale = GetObject().LocalScale();
  button->onClick.Subscribe(WhileAlive(), this, &UIButton::OnClick);

  _seq = Motion::Scale(GetObject(), _originalScale, _originalScale * _offset, _duration, Ease::InOutSine)
             .Yoyo(2)
             .Play(WhileAlive());
  _seq.Pause();
}

void UIButton::OnClick() {
  if (!_canInteract) return;
  if (auto* idleAnimation = GetObject().Find<IdleAnimation>()) idleAnimation->Stop();
  Vibrator::Vibrate(VibrationPresetType::Light);
  _seq.Restart();
}

void UIButton::SetInteract(bool canInteract) {
  _canInteract = canInteract;
  if (auto* state = GetObject().Find<MainGame::StateHandler>()) state->SetState(canInteract ? 1 : 0);
}

}  // namespace Game::UI::Core
