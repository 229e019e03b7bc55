/*
 * Builds the canvas of the ad break: a backdrop, a picture and two text fields, which are handed
 * to the AdBreakPanel.
 */
#include "ads_analytics/advertisement/AdBreakPanel.h"
#include "content/ads/AdTemplates.h"
#include "content/theme/Theme.h"
#include "platform/device/CanvasLayer.h"

namespace Game::MainGame {

void BuildAdBreakCanvas(Object& root) {
  root.Add<Canvas>(Platform::CanvasLayer::WaitOverlay);
  // The canvas starts inactive, so that nothing of it shows until it is switched on.
  root.SetActive(false);
  auto& panel = root.Add<AdBreakPanel>();
  panel._time = 3;
  theme::Backdrop(root, theme::DUSK, theme::NIGHT);
  theme::Picture(root, "video_ad").Size(300).At(theme::CENTER, {0, 260});
  panel._timeText = theme::Readout(root, theme::HEADING).Size(900, 120);
  panel._rewardText = theme::Readout(root, theme::Wrapped(theme::Plain(52, theme::MIST)))
                          .Size(900, 140)
                          .At(theme::CENTER, {0, -130});
}

}  // namespace Game::MainGame
