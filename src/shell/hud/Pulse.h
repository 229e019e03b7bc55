#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Motion.h"

namespace Game::MainGame {

// A quick swell from an object's plain size and back, for a number that has just changed.
inline Motion Pulse(Handle<Object> object, float swell) {
  return Motion::Scale(object, 1.0f, swell, 100ms, Ease::InOutSine).Yoyo(2);
}

}  // namespace Game::MainGame
