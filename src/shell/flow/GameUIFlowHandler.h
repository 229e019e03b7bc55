#pragma once

#include "engine/scene/Component.h"

namespace Game::MainGame::Gameplay {
struct GenerateLevelDoneEvent;
struct GameOverEvent;
struct LevelFailedEvent;
}  // namespace Game::MainGame::Gameplay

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
