#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Motion.h"

// A state machine whose states play motions. Whenever it is enabled it begins again in its first state.
class Animator : public Component {
 public:
  struct Integer {
    std::string name;
    int value = 0;
  };

  // Taken, in the next update, once all that it names holds. The first one added wins.
  struct Transition {
    // Empty for any other state.
    std::string from;
    std::string to;
    // Is used up.
    std::string trigger;
    std::optional<Integer> when;
    // Waits for the end of the state's motion.
    bool atEnd = false;
  };

  // Filled by the template.
  Clock clock = Clock::Game;

  // The motion is made anew each time the state is entered. A state without one is at its end at once.
  void AddState(std::string name, std::function<Motion()> motion = {});
  // Throws for a state that has not been added, which the animator could never enter.
  void AddTransition(Transition transition);
  // A step for a state's motion that emits `onEvent`.
  Motion Event(std::string name);

  Signal<const std::string&> onEvent;

  // A trigger stays set until a transition uses it, or the animator is disabled.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name) { _triggers.erase(name); }
  // One that was never set is 0.
  int GetInteger(const std::string& name) const;
  void SetInteger(const std::string& name, int value);

  const std::string& State() const { return _state; }

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool IsDue(const Transition& transition) const;
  void Enter(const std::string& state);

  std::map<std::string, std::function<Motion()>> _states;
  std::vector<Transition> _transitions;
  std::set<std::string> _triggers;
  std::map<std::string, int> _integers;
  std::string _firstState;
  std::string _state;
  CancellationSource _stay;
  Tween _motion;
};
