#include "shell/hud/ArrowCountView.h"

#include <fmt/core.h>

#include "gameplay/GameController.h"
#include "shell/hud/Pulse.h"

namespace Game::MainGame {

void ArrowCountView::Start() {
  auto& controller = Gameplay::GameController::Instance();
  _total = controller.currentLevelSession.value().levelData->ArrowCount();
  controller.totalArrows.Subscribe(WhileAlive(), [this](int value) { OnCountChange(value); });
}

void ArrowCountView::OnCountChange(int value) {
  _text->SetText(fmt::format(fmt::runtime(_format), _total - value, _total));
  Pulse(_text->GetObject().Parent(), 1.15f).Play(WhileAlive());
}

}  // namespace Game::MainGame
