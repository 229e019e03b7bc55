#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace Game::Modules::Transition {

// The look of the transition overlay. Its object is active for as long as any of it is on the screen.
class TransitionUI : public Component {
 public:
  virtual void Init() = 0;
  // Ends when the screen is covered. It may come in the middle of the closing animation, which it then stops.
  virtual Task<> Trigger(Seconds fadeInDuration) = 0;
  // Ends when the uncovering has begun or is over, as suits the look.
  virtual Task<> Release(Seconds fadeOutDuration) = 0;
};

}  // namespace Game::Modules::Transition
