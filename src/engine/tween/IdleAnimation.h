#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Motion.h"

// Plays one motion, as a rule an endless one, whenever it is enabled. It draws the eye to something at rest.
class IdleAnimation : public Component {
 public:
  explicit IdleAnimation(Motion motion) : _motion(std::move(motion)) {}

  // Back to its first moment, until it is enabled again.
  void Stop() {
    _tween.Rewind();
    _tween.Kill();
  }

 protected:
  void OnEnable() override { _tween = _motion.Play(WhileAlive()); }
  void OnDisable() override { Stop(); }

 private:
  Motion _motion;
  Tween _tween;
};
