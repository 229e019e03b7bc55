/*
 * Hands a click on to the tab bar above, and shows the selection that the bar gives back through
 * UpdateState.
 */
#include "shell/widgets/TabButton.h"

#include "engine/core/Log.h"
#include "shell/widgets/StateHandler.h"
#include "shell/widgets/TabController.h"

namespace Game::MainGame {

void TabButton::OnEnable() {
  _controller = GetObject().FindInParents<TabController>();
  if (GetObject().ChildCount() == 0) return;
  const Vec2 position = GetObject().Child(0).Position();
  Log::Info("Tab {} has its face at ({}, {})", _index, position.x, position.y);
}

void TabButton::OnSelected() { _controller->SetTab(_index); }

void TabButton::UpdateState(bool isSelected) {
  // Without a motion for the new state, the one still playing has to be stopped, or it would run
  // on towards the old look.
  if (const auto& motion = isSelected ? _showMotion : _hideMotion) {
    _playing.Replace(*motion, WhileAlive());
  } else {
    _playing.Kill();
  }
  GetObject().Get<StateHandler>().SetState(isSelected ? 1 : 0);
}

}  // namespace Game::MainGame
