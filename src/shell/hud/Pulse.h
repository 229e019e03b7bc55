#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Motion.h"

namespace Game::MainGame {

// A quick swell and back to plain size, for a number that has just changed. It sets out from the size that it
// finds: the number may change again while the last swell is on, and replacing that one must not shrink it at
// once.
inline Motion Pulse(Handle<Object> object, float swell) {
  return Motion::Sequence({Motion::Scale(object, swell, 100ms, Ease::InOutSine),
                           Motion::Scale(object, 1.0f, 100ms, Ease::InOutSine)});
}

}  // namespace Game::MainGame
