/*
 * Listens for level events and opens the matching screen, holding no state itself. The
 * subscriptions last while the component is enabled. A start opens GamePanel, a game over offers a
 * second chance, and a final loss or a win opens its ending screen.
 */
#include "shell/flow/GameUIFlowHandler.h"

#include "gameplay/Events.h"
#include "shell/endings/LevelFailedPanel.h"
#include "shell/flow/CommonAction.h"
#include "shell/flow/GamePanel.h"
#include "shell/panels/OpenPanel.h"
#include "shell/tutorials/TutorialPanel.h"

namespace Game::MainGame {

using namespace Gameplay;
using Enum::LoseReasonType;

namespace {

constexpr int GAMEPLAY_TUTORIAL_LEVEL = 1;

}  // namespace

void GameUIFlowHandler::OnEnable() {
  const auto token = WhileEnabled();
  EventManager::SubscribeTo<LevelCompleteEvent>(token, this, &GameUIFlowHandler::OnLevelComplete);
  EventManager::SubscribeTo(token, this, &GameUIFlowHandler::OnGameOverEvent);
  EventManager::SubscribeTo(token, this, &GameUIFlowHandler::OnLevelFailed);
  EventManager::SubscribeTo(token, this, &GameUIFlowHandler::OnGenerateLevelDone);
}

void GameUIFlowHandler::OnGenerateLevelDone(const GenerateLevelDoneEvent& event) {
  if (CommonAction::GetCurrentLevel() == GAMEPLAY_TUTORIAL_LEVEL) {
    OpenPanel<TutorialPanel>("TutorialPanel", &TutorialPanel::StartGameplayTutorial);
  }
  GamePanel::Open(event.levelData->timeLimit, /*showLevelName=*/true);
}

void GameUIFlowHandler::OnGameOverEvent(const GameOverEvent& event) {
  if (event.loseReason == LoseReasonType::TimeOut) OpenPanel("TimeOutPanel");
  if (event.loseReason == LoseReasonType::OutOfHeart) OpenPanel("RevivePanel");
}

void GameUIFlowHandler::OnLevelFailed(const LevelFailedEvent& event) {
  // Abandon raises the event for these two with its navigation already begun, and reports the
  // finish itself, so no failed screen is needed.
  if (event.loseReason == LoseReasonType::Replay || event.loseReason == LoseReasonType::Home) return;
  OpenPanel<LevelFailedPanel>("LevelFailedPanel", &LevelFailedPanel::Setup, event.loseReason);
}

void GameUIFlowHandler::OnLevelComplete() {
  // Advanced before the panel opens, because its Play starts the saved level: a win on level 5
  // saves 6 first.
  CommonAction::IncreaseLevelId();
  OpenPanel("LevelCompletePanel");
}

}  // namespace Game::MainGame
