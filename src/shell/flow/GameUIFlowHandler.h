#pragma once

#include "engine/scene/Component.h"
#include "gameplay/Events.h"

namespace Game::MainGame {

// Opens the screen that belongs to each turn of a level: its start, a game over, a loss and a win.
class GameUIFlowHandler : public Component {
 protected:
  void OnEnable() override;

 private:
  void OnGenerateLevelDone(const Gameplay::GenerateLevelDoneEvent& event);
  void OnGameOverEvent(const Gameplay::GameOverEvent& event);
  void OnLevelFailed(const Gameplay::LevelFailedEvent& event);
  void OnLevelComplete();
};

}  // namespace Game::MainGame
