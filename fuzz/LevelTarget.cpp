// The input is a level text.

#include "content/Content.h"
#include "content/board/BoardContent.h"
#include "fuzz/Target.h"
#include "gameplay/GameController.h"
#include "gameplay/level/LevelPicker.h"
#include "shell/flow/CommonAction.h"

namespace Fuzz {
namespace {

using namespace Game::MainGame::Gameplay;
using Game::EventManager;

constexpr int NUMBER = 20;

// A text that throws and one that yields no level are both simply not playable.
bool IsPlayable(const std::string& text) try {
  return ReadPlayableLevel(text) != nullptr;
} catch (const std::exception&) {
  return false;
}

void SetUpBoard(Stage& stage) {
  stage.StartEngine(/*onFolder=*/false);
  RegisterContent();
  Object::Create("MainScene", BuildBoardScene);
  stage.RunFrame();
}

bool BuildAndTap(Stage& stage, const std::string& text) {
  // Unplayable texts are turned away before the engine is started or a board is built.
  if (!IsPlayable(text)) return false;
  if (!stage.IsRunning()) SetUpBoard(stage);
  GameController& controller = GameController::Instance();
  const auto level = stage.Await(controller.LoadLevelJson(text, NUMBER));
  // Compared before any tap, since a tapped arrow may leave the board.
  Require(std::ssize(controller._board->arrows) == level->ArrowCount(), "every arrow is built");
  EventManager::Raise(LevelLoadedEvent{.levelData = level});
  controller.GetHint();
  Stage::TapEveryArrow();
  stage.RunFrame();
  return true;
}

// Plays the same text once in each view. The view is chosen before the level starts, and
// PlayLevelJson is tried until it reports success.
void PlayInEitherView(Stage& stage, const std::string& text) {
  stage.Launch();
  for (const ArrowView view : {ArrowView::Snake, ArrowView::Line}) {
    UseArrowView(view);
    stage.Game().Until([&] { return Game::MainGame::CommonAction::PlayLevelJson(text, NUMBER); }, "its turn");
    stage.Game().Wait(2s);
    EventManager::Raise(TracerToggleEvent{.isOn = true});
    stage.PlayBoard();
  }
}

}  // namespace

// BuildAndTap uses an engine with the board's scene alone, set up once and kept while it runs,
// whereas PlayInEitherView goes through the launched game.
const Target LEVEL{"level", BuildAndTap, PlayInEitherView};

}  // namespace Fuzz
