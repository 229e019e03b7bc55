/*
 * Uses the assigned animator or finds one on its own object, keeps it, passes its events on and
 * logs an error when a trigger has no animator to go to.
 */
#include "shell/panels/AnimatorHandler.h"

namespace Game::MainGame {

void AnimatorHandler::OnCreate() {
  if (FindAnimator()) animator->onEvent.Subscribe(WhileAlive(), this, &AnimatorHandler::OnEvent);
}

void AnimatorHandler::SetTrigger(const std::string& trigger) {
  if (!FindAnimator()) return Log::Error("AnimatorHandler is null");
  animator->SetTrigger(trigger);
}

Animator* AnimatorHandler::FindAnimator() {
  if (!animator) animator = GetObject().Find<Animator>();
  return animator.Get();
}

}  // namespace Game::MainGame
