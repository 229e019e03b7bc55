/*
 * Builds the download overlay, inactive at first, and hands its panel the two parts that change
 * with progress.
 */
#include "content/ads/AdTemplates.h"
#include "content/theme/Theme.h"
#include "platform/device/CanvasLayer.h"
#include "services/transition/DownloadProgressPanel.h"

namespace Game::MainGame {

void BuildDownloadProgressCanvas(Object& root) {
  root.Add<Canvas>(Platform::CanvasLayer::WaitOverlay);
  root.SetActive(false);
  auto& panel = root.Add<Modules::Transition::DownloadProgressPanel>();
  theme::Backdrop(root);
  theme::Breathe(theme::Picture(root, Sprite("icon")).Size(320).At(theme::CENTER, {0, 420}));
  theme::Label(root, "download.title", theme::HEADING).At(theme::CENTER, {0, 140});
  // The panel holds the part named Fill rather than the whole bar, so the rest of the bar is left
  // alone.
  panel.progressImg = theme::ProgressBar(root).Part<Image>("Fill");
  panel.progressText = theme::Readout(root, theme::COUNTER).At(theme::CENTER, {0, -110});
}

}  // namespace Game::MainGame
