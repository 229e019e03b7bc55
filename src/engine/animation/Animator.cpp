/*
 * Plays one state's motion at a time and switches states by transitions. Enabling enters the first
 * state added; each update then takes at most one due transition. Triggers and integers set from
 * outside are what the conditions look at. States must be added before the transitions that lead
 * to them.
 */
#include "engine/animation/Animator.h"

#include <stdexcept>

void Animator::AddState(std::string name, std::function<Motion()> motion) {
  if (_states.empty()) _firstState = name;
  _states[std::move(name)] = std::move(motion);
}

void Animator::AddTransition(Transition transition) {
  // Refused here, once, rather than in every update that finds it due.
  if (!_states.contains(transition.to))
    throw std::logic_error("The animator has no state \"" + transition.to + "\" to go to.");
  _transitions.push_back(std::move(transition));
}

Motion Animator::Event(std::string name) {
  // Holds `this`, so the motion must not outlive the animator.
  return Motion::Call([this, name = std::move(name)] { onEvent.Emit(name); });
}

void Animator::SetTrigger(const std::string& name) { _triggers.insert(name); }

int Animator::GetInteger(const std::string& name) const {
  const auto found = _integers.find(name);
  // A number never set counts as 0, so a condition that asks for 0 holds from the start.
  return found == _integers.end() ? 0 : found->second;
}

void Animator::SetInteger(const std::string& name, int value) { _integers[name] = value; }

void Animator::OnEnable() {
  if (!_states.empty()) Enter(_firstState);
}

void Animator::Update() {
  // Among several due transitions, the one added first wins.
  const auto due = std::ranges::find_if(_transitions, [this](const Transition& each) { return IsDue(each); });
  if (due == _transitions.end()) return;
  // Only the trigger of the transition taken is used up; others wait for a later update or until
  // the animator is disabled.
  _triggers.erase(due->trigger);
  Enter(due->to);
}

void Animator::OnDisable() {
  _stay.Cancel();
  _triggers.clear();
}

bool Animator::IsDue(const Transition& transition) const {
  // An empty `from` means any state but the target itself, so such a transition does not restart
  // its own state.
  if (transition.from.empty() ? transition.to == _state : transition.from != _state) return false;
  if (!transition.trigger.empty() && !_triggers.contains(transition.trigger)) return false;
  if (transition.when && GetInteger(transition.when->name) != transition.when->value) return false;
  return !transition.atEnd || !_motion.IsActive();
}

void Animator::Enter(const std::string& state) {
  const auto found = _states.find(state);
  if (found == _states.end()) throw std::logic_error("The animator has no state \"" + state + "\".");
  _state = state;
  const CancellationToken stay = _stay.Renew();
  _motion = found->second ? found->second().Play(stay, {.clock = clock}) : Tween();
}
