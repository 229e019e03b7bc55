#pragma once

#include <functional>

#include "engine/scene/Object.h"
#include "engine/tween/Motion.h"

namespace Game::Modules::Utilities::TweenHelper {

// Carries the target to a place in the world in `numJumps` hops, at least one, each `jumpPower` high. With
// `avoidGc` the jump's state is borrowed from a pool.
Tween TweenJump(Object& target, Vec2 endPosition, float jumpPower, int numJumps, Seconds duration,
                Easing ease, bool avoidGc = false);

// `onComplete` may be empty.
Tween OnComplete(Tween handle, std::function<void()> onComplete);

}  // namespace Game::Modules::Utilities::TweenHelper
