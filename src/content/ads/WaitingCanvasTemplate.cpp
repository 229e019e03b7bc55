/*
 * Builds the waiting overlay: a scrim, a spinning picture, a caption and a button that hides it
 * again.
 */
#include "content/ads/AdTemplates.h"
#include "content/theme/Theme.h"
#include "platform/device/CanvasLayer.h"
#include "services/transition/WaitingPanel.h"

namespace Game::MainGame {

using Modules::Transition::WaitingPanel;

void BuildWaitingCanvas(Object& root) {
  root.Add<Canvas>(Platform::CanvasLayer::WaitOverlay);
  auto& panel = root.Add<WaitingPanel>();
  panel.backGroundImg = theme::Scrim(root);
  theme::Spin(theme::Picture(root, "spinner").Size(200).At(theme::CENTER, {0, 100}), 1s);
  theme::Label(root, "waiting.title", theme::Plain(60, theme::MIST)).At(theme::CENTER, {0, -100});
  auto close = theme::TextButton(root, "Hide", "waiting.close", theme::PURPLE)
                   .Size(440, 150)
                   .At(theme::CENTER, {0, -340});
  // WhileAlive ties the subscription to the panel's life, so that a click does not call Hide on a
  // panel that is gone.
  close->onClick.Subscribe(panel.WhileAlive(), &WaitingPanel::Hide);
  panel.closeBtn = close;
}

}  // namespace Game::MainGame
