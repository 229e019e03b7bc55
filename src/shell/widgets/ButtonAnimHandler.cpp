/*
 * Answers press and release with opposite tweens, and a press with a sound as well.
 */
#include "shell/widgets/ButtonAnimHandler.h"

#include "engine/tween/Motion.h"
#include "foundation/audio/AudioManager.h"
#include "gameplay/Common.h"

namespace Game::MainGame {
namespace {

constexpr float PRESSED_SCALE = 0.95f;

}  // namespace

void ButtonAnimHandler::OnPointerDown(const PointerEvent& /*event*/) {
  Scale(1, PRESSED_SCALE);
  AudioManager::PlayOneShot(Gameplay::Common::SoundData().clickSfx);
}

void ButtonAnimHandler::OnPointerUp(const PointerEvent& /*event*/) { Scale(PRESSED_SCALE, 1); }

void ButtonAnimHandler::Scale(float from, float to) {
  // Both directions share _press, so a release within the 100 ms of shrinking replaces that tween
  // instead of running against it.
  _press.Replace(Motion::Scale(GetObject(), from, to, 100ms, Ease::Linear), WhileAlive());
}

}  // namespace Game::MainGame
