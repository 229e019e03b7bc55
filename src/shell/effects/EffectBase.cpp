/*
 * Moves a following effect along with its target in each update, and deactivates an effect that is
 * no longer in use. Disabling it drops the target and restores the scale for the next use.
 */
#include "shell/effects/EffectBase.h"

#include "engine/core/Timers.h"

namespace Game::MainGame::Effect {

void EffectBase::Init() {
  _scheduledCalls.Cancel();
  // ClearParent restores this scale, so it is taken first, and only once.
  if (!_defaultScale) {
    parent = GetObject().Parent();
    _defaultScale = GetObject().LocalScale();
  }
  ClearParent();
}

EffectBase& EffectBase::SetParent(Object& target) {
  Init();
  followedTarget = target;
  // From (3, 5) to a target at (1, 1) the offset is (2, 4); when the target moves to (4, 1),
  // Update puts the effect at (6, 5).
  _offset = GetObject().Position() - target.Position();
  return *this;
}

void EffectBase::ClearParent() {
  if (!followedTarget) return;
  followedTarget = nullptr;
  GetObject().SetLocalScale(_defaultScale.value());
}

EffectBase& EffectBase::Active() {
  SetActive();
  return *this;
}

EffectBase& EffectBase::SetRotation(float degrees) {
  GetObject().SetLocalRotation(degrees);
  return *this;
}

void EffectBase::Deactive() {
  GetObject().SetActive(false);
  GetObject().SetLocalRotation(0);
}

void EffectBase::Update() {
  if (followedTarget) GetObject().SetLocalPosition(followedTarget->Position() + _offset);
  if (!IsUsing()) Deactive();
}

void EffectBase::StopAfter(Seconds delay) {
  CallAfter(delay, _scheduledCalls.Renew(), [this] { Stop(); });
}

}  // namespace Game::MainGame::Effect
