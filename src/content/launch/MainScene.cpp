#include "content/board/BoardContent.h"
#include "content/launch/LaunchContent.h"
#include "engine/ui/Canvas.h"
#include "shell/bootstrap/HomeLoader.h"
#include "shell/flow/GameUIFlowHandler.h"
#include "shell/panels/PanelManager.h"

namespace Game::MainGame {
namespace {

void BuildPanels(Object& root) {
  root.Add<Canvas>();
  theme::Make<PanelManager>(root, "PanelManager").Stretch();
}

}  // namespace

// Each part wakes after those that it asks for.
void BuildMainScene(Object& root) {
  root.AddChild("TouchCanvas", BuildTouchPointer);
  Gameplay::BuildBoardScene(root);
  root.AddChild("Canvas", BuildPanels);
  root.AddChild("GameUIFlowHandler").Add<GameUIFlowHandler>();
  root.AddChild("HomeLoader").Add<HomeLoader>();
}

}  // namespace Game::MainGame
