/*
 * Covers and reveals the screen by moving a canvas group's alpha between 0 and 1, and blocks
 * touches meanwhile.
 */
#include "foundation/transition/SimpleTransitioner.h"

#include "engine/tween/Motion.h"

namespace DUZ::Transitioner {

void SimpleTransitioner::Init() {
  _canvasGroup->SetAlpha(0);
  SetBlocking(true);
}

Task<> SimpleTransitioner::In(Seconds fadeInDuration) {
  Init();
  co_await Fade(0, 1, fadeInDuration);
}

Task<> SimpleTransitioner::Out(Seconds fadeOutDuration) {
  co_await Fade(1, 0, fadeOutDuration);
  SetBlocking(false);
}

Tween SimpleTransitioner::Fade(float from, float to, Seconds duration) {
  // Both directions renew the same source, so a fade in and a fade out never drive the alpha
  // together.
  return Motion::Fade(_canvasGroup, from, to, duration, Ease::InOutSine)
      .Play(WhileAlive(), {.group = _fade.Renew()});
}

void SimpleTransitioner::SetBlocking(bool blocking) {
  _canvasGroup->SetBlocksRaycasts(blocking);
  _canvasGroup->SetInteractable(blocking);
}

}  // namespace DUZ::Transitioner
