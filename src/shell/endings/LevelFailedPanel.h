#pragma once

#include "data/enums/LoseReasonType.h"
#include "shell/panels/Panel.h"

namespace Game::MainGame {

class ObjectStateHandler;

// Reports a level that is lost for good, says why, and offers another try.
class LevelFailedPanel : public Panel {
 public:
  // Shows it too.
  void Setup(Enum::LoseReasonType loseReason);

  void Replay();
  void Home();

  // Filled by the template. State 0 is the look for no hearts left, 1 for no time.
  Handle<ObjectStateHandler> _reason;
};

}  // namespace Game::MainGame
