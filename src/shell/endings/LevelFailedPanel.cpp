/*
 * Picks the look for the lost level's reason, shows the screen and raises GameFinishEvent; both
 * exits then go through CommonAction.
 */
#include "shell/endings/LevelFailedPanel.h"

#include "gameplay/GameController.h"
#include "shell/flow/CommonAction.h"
#include "shell/widgets/ObjectStateHandler.h"

namespace Game::MainGame {

using namespace Gameplay;
using Enum::LoseReasonType;

void LevelFailedPanel::Setup(LoseReasonType loseReason) {
  // Set before Show, so the screen appears with its reason in place. A reason other than these two
  // leaves the template's state.
  if (loseReason == LoseReasonType::OutOfHeart) _reason->SetState(0);
  if (loseReason == LoseReasonType::TimeOut) _reason->SetState(1);
  Show();
  EventManager::Raise(GameFinishEvent{.session = GameController::Instance().currentLevelSession.value(),
                                      .loseReason = loseReason,
                                      .fireEvent = true});
}

void LevelFailedPanel::Replay() {
  ChooseTo([this] { return CommonAction::Play(*this); });
}

void LevelFailedPanel::Home() {
  ChooseTo([this] { return CommonAction::GoHome(*this); });
}

}  // namespace Game::MainGame
