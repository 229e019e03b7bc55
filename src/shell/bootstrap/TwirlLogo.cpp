/*
 * Shows, idles and closes the transition by steering the animator. Trigger restarts the object,
 * IdleAnim picks the idle state once the screen is covered, and Release normally just sets the
 * close trigger; the animation's own event then hides the object. The saved flag, set to 1 by
 * GameLoader, tells the first transition from later ones.
 */
#include "shell/bootstrap/TwirlLogo.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "shell/panels/AnimatorHandler.h"

namespace Game::MainGame {
namespace {

bool IsFirstTransition() { return Settings::GetInt(TwirlLogo::IS_START, 0) == 1; }

}  // namespace

void TwirlLogo::Init() {
  Log::Info("Run");
  _animator = GetObject().Find<AnimatorHandler>();
  if (!_animator) return Log::Error("AnimatorHandler is null1");
  _animator->onEvent.Subscribe(_listening.Renew(), this, &TwirlLogo::OnAnimationEvent);
}

Task<> TwirlLogo::Trigger(Seconds fadeInDuration) {
  // The animator begins again when it is enabled, which stops a closing animation.
  GetObject().SetActive(false);
  GetObject().SetActive(true);
  // A close left over from an earlier Release could otherwise end this transition at once.
  if (_animator) _animator->animator->ResetTrigger(CLOSE_TRIGGER);
  AppearLogo();
  co_await Delay(fadeInDuration);
}

Task<> TwirlLogo::Release(Seconds /*fadeOutDuration*/) {
  // Without the animator no closing would play, and none would end by uncovering the screen.
  if (!_animator) co_return GetObject().SetActive(false);
  _animator->SetTrigger(CLOSE_TRIGGER);
}

void TwirlLogo::AppearLogo() {
  // Cleared each time, so that a later transition does not go on with the first one's loop.
  if (logoAnimation) logoAnimation->skeleton.ClearTrack();
  if (logoAnimation && IsFirstTransition()) {
    logoAnimation->skeleton.Play("animation", /*loop=*/true);
    Log::Info("runanimation");
  }
  if (_appearOnce) _playAppearAnim = false;
}

void TwirlLogo::IdleAnim() {
  if (!IsFirstTransition()) return SetIdling(Later);
  SetIdling(First);
  // Until the flag is set again, AppearLogo starts no animation and IdleAnim sets Later, which is
  // 2.
  Settings::SetInt(IS_START, 0);
}

void TwirlLogo::OnAnimationEvent(const std::string& name) {
  if (name != DEACTIVE_EVENT) return;
  GetObject().SetActive(false);
  SetIdling(Closed);
}

void TwirlLogo::SetIdling(Idling idling) {
  if (!_animator) return Log::Error("AnimatorHandler is null");
  _animator->animator->SetInteger(IS_START, idling);
}

}  // namespace Game::MainGame
