#pragma once

#include <vector>

#include "shell/widgets/StateHandler.h"

namespace Game::MainGame {

// Keeps only the object of its state active.
class ObjectStateHandler : public StateHandler {
 public:
  void SetState(int status) override;

  // Filled by the template.
  std::vector<Handle<Object>> objs;
  // Passes the state on to the handlers of its own group below it.
  bool _withChildren = false;
};

}  // namespace Game::MainGame
