/*
 * Plays a curve against time on the target, one fixed step at a time: forwards to show, backwards
 * to hide. The fade drives the alpha of a CanvasGroup, the pop-up the scale of the content child.
 * Each step looks the target up again through its handle, since it may be destroyed between steps.
 */
#include "shell/panels/UIAnimationClip.h"

#include <stdexcept>

#include "engine/ui/CanvasGroup.h"

namespace Game::MainGame {
namespace {

Object& StillThere(Handle<Object> target) {
  if (!target) throw Cancelled();
  return *target;
}

void SetAlpha(Handle<Object> target, float alpha) {
  StillThere(target).GetOrAdd<CanvasGroup>().SetAlpha(alpha);
}

void SetContentScale(Handle<Object> target, float scale) {
  Object* content = StillThere(target).FindChild(PopUpUIAnimation::ContentHolder);
  if (!content) throw std::logic_error(target->Name() + " has no content to pop up.");
  content->SetLocalScale(scale);
}

}  // namespace

Task<> FadeUIAnimation::Show(Handle<Object> target, CancellationToken token) const {
  const float max = fadeCurve.EndTime();
  // Invisible from the start, so the panel does not flash at full alpha during the frame before
  // the curve begins.
  SetAlpha(target, 0);
  co_await NextFrame(token);
  for (float t = 0; t <= max; t += Time::FIXED_STEP) {
    SetAlpha(target, fadeCurve(t));
    co_await NextFixedStep(token);
  }
  // The steps seldom land on the end. With a step of 0.02 and a curve 0.25 long the loop stops at
  // 0.24, and this sets the final value.
  SetAlpha(target, fadeCurve(max));
}

Task<> FadeUIAnimation::Hide(Handle<Object> target, CancellationToken token) const {
  for (float t = fadeCurve.EndTime(); t >= 0; t -= Time::FIXED_STEP) {
    SetAlpha(target, fadeCurve(t));
    co_await NextFixedStep(token);
  }
  SetAlpha(target, fadeCurve(0));
}

Task<> PopUpUIAnimation::Show(Handle<Object> target, CancellationToken token) const {
  const float max = popUpCurve.EndTime();
  co_await NextFrame(token);
  for (float t = 0; t < max; t += Time::FIXED_STEP) {
    SetContentScale(target, popUpCurve(t));
    co_await NextFixedStep(token);
  }
  SetContentScale(target, popUpCurve(max));
}

Task<> PopUpUIAnimation::Hide(Handle<Object> target, CancellationToken token) const {
  for (float t = popUpCurve.EndTime(); t >= 0; t -= Time::FIXED_STEP) {
    SetContentScale(target, popUpCurve(t));
    co_await NextFixedStep(token);
  }
}

}  // namespace Game::MainGame
