#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace Game::MainGame {

// Passes triggers to an animator, and its events back.
class AnimatorHandler : public Component {
 public:
  void SetTrigger(const std::string& trigger);
  void OnEvent(const std::string& key) { onEvent.Emit(key); }

  Signal<const std::string&> onEvent;

  // Filled by the template, unless the animator is on the same object.
  Handle<Animator> animator;

 protected:
  void OnCreate() override;

 private:
  Animator* FindAnimator();
};

}  // namespace Game::MainGame
