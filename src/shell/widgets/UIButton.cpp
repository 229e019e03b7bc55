/*
 * Quiets the other animations of the object on a click, then swells it and brings it back to the
 * scale kept at creation. An object without a Button is left alone.
 */
#include "shell/widgets/UIButton.h"

#include "engine/tween/IdleAnimation.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Button.h"
#include "services/vibration/Vibrator.h"
#include "shell/widgets/ButtonAnimHandler.h"
#include "shell/widgets/StateHandler.h"

namespace Game::UI::Core {

using Modules::Vibration::VibrationPresetType;
using Modules::Vibration::Vibrator;

void UIButton::OnCreate() {
  auto* button = GetObject().Find<Button>();
  if (!button) return;
  // Kept once, because a scale read at click time could be one in mid-pulse, and the button would
  // grow from click to click.
  _originalScale = GetObject().LocalScale();
  button->onClick.Subscribe(WhileAlive(), this, &UIButton::OnClick);
}

// At the default offset, a button of scale 2 swells to 2.3 and returns to 2.
void UIButton::OnClick() {
  if (!_canInteract) return;
  if (auto* idleAnimation = GetObject().Find<IdleAnimation>()) idleAnimation->Stop();
  if (auto* press = GetObject().Find<MainGame::ButtonAnimHandler>()) press->HandOver();
  Vibrator::Vibrate(VibrationPresetType::Light);
  // From the size that the press, an idle swell or an earlier pulse has left.
  _seq.Replace(
      Motion::Pulse(GetObject(), _originalScale * _offset, _originalScale, _duration, Ease::InOutSine),
      WhileAlive());
}

void UIButton::SetInteract(bool canInteract) {
  _canInteract = canInteract;
  if (auto* state = GetObject().Find<MainGame::StateHandler>()) state->SetState(canInteract ? 1 : 0);
}

}  // namespace Game::UI::Core
