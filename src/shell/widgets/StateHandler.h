#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace Game::MainGame {

// Shows a small number, 0 or more, as a look.
class StateHandler : public Component {
 public:
  virtual void SetState(int status) = 0;
  int CurrentState() const { return _currentState; }

  // Filled by the template.
  int group = 0;

 protected:
  // Returns false when that is the state already.
  bool Store(int status) { return std::exchange(_currentState, status) != status; }

  std::vector<StateHandler*> HandlersBelow() const {
    auto handlers = GetObject().FindAllInChildren<StateHandler>(Object::Search::All);
    std::erase(handlers, this);
    return handlers;
  }

  void CopyStateFrom(const Component& original) override {
    _currentState = static_cast<const StateHandler&>(original)._currentState;
  }

 private:
  int _currentState = -1;
};

}  // namespace Game::MainGame
