#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Object.h"
#include "engine/tween/Curve.h"

namespace Game::MainGame {

// A way to bring a panel in and to take it away, shared by many panels. It moves in fixed steps, and ends as
// cancelled when its target is destroyed.
class UIAnimationClip {
 public:
  virtual ~UIAnimationClip() = default;

  virtual Task<> Show(Handle<Object> target, CancellationToken token) const = 0;
  virtual Task<> Hide(Handle<Object> target, CancellationToken token) const = 0;
};

class FadeUIAnimation : public UIAnimationClip {
 public:
  explicit FadeUIAnimation(Curve alphaOverTime) : fadeCurve(std::move(alphaOverTime)) {}

  Task<> Show(Handle<Object> target, CancellationToken token) const override;
  Task<> Hide(Handle<Object> target, CancellationToken token) const override;

  Curve fadeCurve;
};

// Scales one child of the target, so that the scrim behind it stays still.
class PopUpUIAnimation : public UIAnimationClip {
 public:
  static constexpr const char* ContentHolder = "Content";

  explicit PopUpUIAnimation(Curve scaleOverTime) : popUpCurve(std::move(scaleOverTime)) {}

  Task<> Show(Handle<Object> target, CancellationToken token) const override;
  Task<> Hide(Handle<Object> target, CancellationToken token) const override;

  Curve popUpCurve;
};

}  // namespace Game::MainGame
