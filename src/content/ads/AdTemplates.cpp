#include "content/ads/AdTemplates.h"

#include "ads_analytics/advertisement/AdBreakPanel.h"
#include "ads_analytics/advertisement/AdManager.h"
#include "ads_analytics/advertisement/AdNetworkData.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/Catalogue.h"
#include "services/transition/DownloadProgressPanel.h"
#include "services/transition/WaitingPanel.h"

using namespace Game::Modules::Advertisement;
using namespace Game::Modules::Transition;

namespace {

template <class Asset>
void AddConfig(const std::string& address) {
  Catalogue::Add<Asset>(address, [address] { return Asset::Parse(AssetFiles::Read("config/" + address + ".json")); });
}

}  // namespace

void RegisterAds() {
  Catalogue::AddTemplate(AdBreakPanel::RESOURCE_PATH, BuildAdBreakCanvas);
  Catalogue::AddTemplate(DownloadProgressPanel::ADDRESS, BuildDownloadProgressCanvas);
  Catalogue::AddTemplate(WaitingPanel::RESOURCE_PATH, BuildWaitingCanvas);
  AddConfig<AdNetworkData>(AdManager::RESOURCE_PATH);
  AddConfig<AdConfig>(AdManager::ADCONFIG_RESOURCE_PATH);
}
