/*
 * Puts together the main scene: touch pointer, board, panel canvas, flow handler and home loader.
 * The order of the children is the order in which they wake, so moving a line changes what is
 * ready when a later part looks for it. The panels share their canvas with a strip kept for the
 * banner.
 */
#include "content/board/BoardContent.h"
#include "content/launch/LaunchContent.h"
#include "content/theme/Theme.h"
#include "platform/device/CanvasLayer.h"
#include "shell/bootstrap/HomeLoader.h"
#include "shell/flow/GameUIFlowHandler.h"
#include "shell/panels/PanelManager.h"
#include "shell/widgets/ADBannerPlaceHolder.h"
#include "shell/widgets/SafeAreaHandler.h"

namespace Game::MainGame {
namespace {

void AddBannerPlaceHolder(Object& canvas) {
  constexpr float height = SafeAreaHandler::s_adOffset;
  const auto strip = theme::Fill(canvas, theme::NIGHT).Named("BannerPlaceHolder");
  // The offset is that of the strip's middle, so half the height sets its lower edge on the bottom
  // of the canvas.
  strip.Across(theme::BOTTOM, height / 2, height).Add<ADBannerPlaceHolder>();
}

void BuildPanels(Object& root) {
  root.Add<Canvas>(Platform::CanvasLayer::Scene);
  AddBannerPlaceHolder(root);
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
