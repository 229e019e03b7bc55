/*
 * Picks a gradient by the session's level number when a level is loaded, and gives its first two
 * colours to the image. Without a controller or a session the image keeps its colours.
 */
#include "gameplay/colors/BackgroundRenderer.h"

#include "gameplay/Common.h"
#include "gameplay/Events.h"
#include "gameplay/GameController.h"

namespace Game::MainGame::Gameplay {

namespace {

constexpr int LEVELS_PER_GRADIENT = 5;

}  // namespace

void BackgroundRenderer::Start() {
  EventManager::SubscribeTo<LevelLoadedEvent>(WhileAlive(), this, &BackgroundRenderer::ChangeRandomBg);
}

void GradientImageBackground::ChangeRandomBg() {
  const GameController* controller = GameController::Current();
  if (controller && controller->currentLevelSession)
    ShowGradientOf(controller->currentLevelSession->levelIndex);
}

void GradientImageBackground::ShowGradientOf(int level) {
  // Levels 1 to 5 give entry 0, 46 to 50 give 9, and 51 starts over at 0. Anything below 1 counts
  // as 1.
  const int entry = (std::max(level, 1) - 1) / LEVELS_PER_GRADIENT % ColorConfig::GRADIENT_COUNT;
  const auto& keys = Common::ColorConfig().bgData.at(entry).gradient.Stops();
  _image->SetColors(keys.at(0).color, keys.at(1).color);
}

}  // namespace Game::MainGame::Gameplay
