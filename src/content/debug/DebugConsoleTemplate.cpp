/*
 * Builds the debug console on a canvas layer of its own: a hidden full-screen panel and a small
 * tab at the screen's edge that opens it. The panel is made first, because the tab's action needs
 * it as its target. The level paste field has its own builder and sits below the space kept for
 * the pages.
 */
#include "content/debug/DebugTemplates.h"
#include "content/theme/Theme.h"
#include "engine/assets/Catalogue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"
#include "platform/device/CanvasLayer.h"
#include "services/debug_console/DebugPanel.h"

namespace Game::MainGame {
namespace {

using DebugConsole::DebugPanel;

constexpr DebugConsole::ConsoleLook LOOK{
    .fontSize = 44,
    .padding = {28, 20},
    .spacing = {16, 16},
    .rounding = 22,
    .text = Color::WHITE,
    .heading = theme::MIST,
    .warning = theme::GOLD,
    .error = theme::WARNING,
    .field = theme::DUSK,
    .list = theme::INK,
    .button = Color::Rgb(theme::PURPLE.base),
    .pressed = Color::Rgb(theme::PURPLE.light),
};

DebugPanel& AddPanel(Object& parent) {
  auto panel = theme::Make<DebugPanel>(parent, "DebugPanel").Stretch().Hidden();
  // Takes the touches over the whole screen, so that the open console does not pass them on to
  // what lies beneath.
  theme::Fill(panel, theme::NIGHT).Stretch()->SetRaycastTarget(true);
  auto safe = theme::Make<SafeArea>(panel, "SafeArea").Stretch();
  theme::Label(safe, "debug.title", theme::Outlined(64)).At(theme::TOP, {0, -95});
  theme::CloseButton(safe, {"Close", *panel, &DebugPanel::Close}).At(theme::TOP_RIGHT, {-100, -100});
  panel->_pages = theme::Box(safe, "Pages").Stretch({.left = 24, .top = 165, .right = 24, .bottom = 170});
  panel->_look = LOOK;
  theme::Place(safe.GetObject().AddChild("LevelPasteField", BuildLevelPasteField))
      .Across(theme::BOTTOM, 95, 130);
  return *panel;
}

// Small and half off the edge, to keep out of the way of play.
void AddTab(Object& parent, DebugPanel& panel) {
  // The button is 110 wide with its centre 22 from the edge, so 33 units are cut off and 77 show.
  // The picture is moved right to lie in the visible part.
  auto tab = theme::BareButton(parent, {"Open", panel, &DebugPanel::Open}).At(theme::LEFT, {22, -560});
  theme::Rounded(tab.Size(110), theme::NIGHT.WithAlpha(0.7f), 30).Stretch();
  theme::Picture(tab, "debug").At(theme::CENTER, {14, 0}).Size(56);
  // The tab is added after the panel and would be drawn over it; as first sibling it lies behind
  // the open console.
  tab.GetObject().SetSiblingIndex(0);
}

}  // namespace

void BuildDebugConsole(Object& root) {
  root.Add<Canvas>(Platform::CanvasLayer::Console);
  AddTab(root, AddPanel(root));
}

void RegisterDebug() { Catalogue::AddTemplate(DebugPanel::ADDRESS, BuildDebugConsole); }

}  // namespace Game::MainGame
