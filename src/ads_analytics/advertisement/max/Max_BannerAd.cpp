/*
 * Runs one banner through creation, loading, showing and hiding, driven by calls from the network
 * and events from the service. _isCreated and _isLoaded record how far the banner has come, and
 * Show works only once it is loaded. A failed load starts a delayed Reload, which shows the banner
 * itself or leaves _showsOnceLoaded for OnLoaded to act on. LoadEvent has to run before Load, or
 * the answer goes unheard and _isLoaded stays false.
 */
#include "ads_analytics/advertisement/max/Max_BannerAd.h"

#include "ads_analytics/advertisement/max/RetryDelay.h"
#include "ads_analytics/revenue/AdTracker.h"

namespace Game::Modules::Advertisement {

Max_BannerAd::Max_BannerAd(Platform::BannerAds& service, SharedAdConfig adConfig, std::string adUnit)
    : AdPlacement(PlacementType::Banner, std::move(adConfig), std::move(adUnit)), _service(service) {
  if (_isAutoRefresh) {
    _service.StartAutoRefresh(PlacementID());
  } else {
    _service.StopAutoRefresh(PlacementID());
  }
}

void Max_BannerAd::LoadEvent() {
  _service.onLoaded.Subscribe(WhileAlive(), this, &Max_BannerAd::OnLoaded);
  _service.onLoadFailed.Subscribe(WhileAlive(), this, &Max_BannerAd::OnLoadFailed);
  _service.onRevenuePaid.Subscribe(
      WhileAlive(), [](const Platform::AdInfo& info) { AdTracker::AdTracker::TrackAdImpression(info); });
}

void Max_BannerAd::Load(const AdLabel& /*placement*/) {
  if (_isLoaded) return;
  // The banner is created once and kept until Destroy clears the flag.
  if (!_isCreated) CreateBanner();
  // With auto-refresh on, no load is requested here; that is left to the service.
  if (!_isAutoRefresh) _service.Load(PlacementID());
}

Task<bool> Max_BannerAd::Show(AdLabel /*placement*/, AdLabel /*source*/) {
  if (!_isLoaded) co_return false;
  if (_isAutoRefresh) _service.StartAutoRefresh(PlacementID());
  _service.Show(PlacementID());
  _active = true;
  co_return true;
}

void Max_BannerAd::Destroy() {
  Hide();
  // A reload that is still waiting would bring the banner back.
  _cancellation.Renew();
  // A load already under way can still be answered after this; with the flag cleared, OnLoaded
  // will not show the banner.
  _showsOnceLoaded = false;
  _isLoaded = false;
  _isCreated = false;
  _service.Destroy(PlacementID());
  _service.StopAutoRefresh(PlacementID());
}

// Leaves _isLoaded alone, so a later Show works without another load.
void Max_BannerAd::Hide() {
  if (_isAutoRefresh) _service.StopAutoRefresh(PlacementID());
  _service.Hide(PlacementID());
  _active = false;
}

void Max_BannerAd::CreateBanner() {
  _service.Create(PlacementID());
  _service.SetExtraParameter(PlacementID(), "adaptive_banner", "true");
  _service.SetBackgroundColor(PlacementID(), Color::BLACK);
  _isCreated = true;
}

void Max_BannerAd::OnLoaded(const Platform::AdInfo& /*info*/) {
  _retryAttempt_Banner = 0;
  // Set before the call to Show below, which gives up on a banner that is not loaded. The exchange
  // clears the request, so a later refresh does not bring back a banner hidden since.
  _isLoaded = true;
  // Within the event, so that a screen that waits for the banner in order to hide it has the last word.
  if (std::exchange(_showsOnceLoaded, false)) Show({}, {}).Forget();
}

void Max_BannerAd::OnLoadFailed(const Platform::AdError& error) {
  Log::Error("OnBannerAdLoadFailedEvent {}", error.message);
  _isLoaded = false;
  // The count is passed before it grows: 0 for the first failure, 1 for the second, until OnLoaded
  // resets it. No reload is started while the rules forbid a banner.
  if (CanShowAd({})) Reload(RetryDelay(_retryAttempt_Banner++), _cancellation.Token()).Forget();
}

Task<> Max_BannerAd::Reload(Seconds delay, CancellationToken token) {
  co_await Delay(delay, token);
  Log::Error("reload max banner");
  _service.Load(PlacementID());
  // The banner may have loaded during the wait or within the call above. If so it is shown at
  // once; otherwise the flag leaves the showing to OnLoaded.
  _showsOnceLoaded = !_isLoaded;
  if (_isLoaded) Show({}, {}).Forget();
}

}  // namespace Game::Modules::Advertisement
