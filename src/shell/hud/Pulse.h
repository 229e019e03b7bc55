#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Motion.h"

namespace Game::MainGame {

// A quick swell and back to plain size, for a number that has just changed, perhaps again while the last
// swell is on.
inline Motion Pulse(Handle<Object> object, float swell) {
  return Motion::Pulse(object, Vec2(swell), Vec2(1), 100ms, Ease::InOutSine);
}

}  // namespace Game::MainGame
