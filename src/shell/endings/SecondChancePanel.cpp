#include "shell/endings/SecondChancePanel.h"

#include "gameplay/GameController.h"
#include "shell/flow/GamePanel.h"
#include "shell/flow/GamePause.h"

namespace Game::MainGame {

using namespace Gameplay;

void SecondChancePanel::ContinueWith(int seconds) {
  GameController::Instance().Continue();
  GamePanel::Open(seconds, /*showLevelName=*/false);
  Close();
  // Outlives the panel: the board stays locked while it fades.
  GamePause::LiftAfter(500ms).Forget();
}

void SecondChancePanel::GiveUp(Enum::LoseReasonType reason) {
  if (!TakeChoice()) return;
  Close();
  EventManager::Raise(LevelFailedEvent{.loseReason = reason});
}

}  // namespace Game::MainGame
