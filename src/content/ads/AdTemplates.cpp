/*
 * Puts three overlay canvases and two JSON assets into the catalogue. Each template is stored as a
 * function under the constant that its panel class declares, so that the registration and the
 * users of the panel share one key.
 */
#include "content/ads/AdTemplates.h"

#include "ads_analytics/advertisement/AdBreakPanel.h"
#include "ads_analytics/advertisement/AdManager.h"
#include "ads_analytics/advertisement/AdNetworkData.h"
#include "foundation/json/JsonAsset.h"
#include "services/transition/DownloadProgressPanel.h"
#include "services/transition/WaitingPanel.h"

namespace Game::MainGame {

using namespace Modules::Advertisement;
using namespace Modules::Transition;

void RegisterAds() {
  Catalogue::AddTemplate(AdBreakPanel::RESOURCE_PATH, BuildAdBreakCanvas);
  Catalogue::AddTemplate(DownloadProgressPanel::ADDRESS, BuildDownloadProgressCanvas);
  Catalogue::AddTemplate(WaitingPanel::RESOURCE_PATH, BuildWaitingCanvas);
  AddJsonAsset<AdNetworkData>(AdManager::RESOURCE_PATH, "config/AdNetworkConfig.json");
  AddJsonAsset<AdConfig>(AdManager::ADCONFIG_RESOURCE_PATH, "config/AdConfig_Default.json");
}

}  // namespace Game::MainGame
