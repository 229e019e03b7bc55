/*
 * Keeps the state of each banner under its ad unit and turns loads and shows into a strip on the
 * screen and events. Create starts the first load and a timer for later ones. Fetch and Show both
 * lead to Present, which acts once the banner is both wanted and loaded, whichever came first.
 * Settings given before Create are kept.
 */
#include "platform/desktop/mediation/DesktopBannerAds.h"

#include "engine/core/Timers.h"
#include "platform/desktop/mediation/TestAdTemplates.h"

namespace Platform {

void DesktopBannerAds::Create(const std::string& adUnit) {
  Banner& banner = _banners[adUnit];
  if (std::exchange(banner.isCreated, true)) return;
  banner.info = std::make_shared<const AdInfo>(supply.Info(adUnit));
  CallEvery(REFRESH_INTERVAL, banner.WhileAlive(), [this, adUnit] { Refresh(adUnit); }, Clock::Real);
  Load(adUnit);
}

void DesktopBannerAds::SetExtraParameter(const std::string& adUnit, const std::string& key,
                                         const std::string& value) {
  if (key == "adaptive_banner") _banners[adUnit].isAdaptive = value == "true";
}

void DesktopBannerAds::Load(const std::string& adUnit) {
  Banner& banner = _banners[adUnit];
  // Before Create there is no info for the events to carry, so nothing is loaded. A call during a
  // load is dropped.
  if (banner.isCreated && !std::exchange(banner.isLoading, true)) Fetch(banner).Forget();
}

void DesktopBannerAds::Show(const std::string& adUnit) {
  Banner& banner = _banners[adUnit];
  banner.isWanted = true;
  Present(banner);
}

void DesktopBannerAds::Hide(const std::string& adUnit) {
  Banner& banner = _banners[adUnit];
  banner.isWanted = false;
  if (const auto view = std::exchange(banner.view, nullptr)) view->Dismiss();
}

void DesktopBannerAds::Destroy(const std::string& adUnit) {
  // Hide comes first because the strip outlasts scenes and the handle to it goes with the entry.
  Hide(adUnit);
  _banners.erase(adUnit);
}

Task<> DesktopBannerAds::Fetch(Handle<Banner> banner) {
  const bool loaded = co_await supply.Fetch(banner->WhileAlive());
  banner->isLoading = false;
  if (!loaded) co_return onLoadFailed.Emit(TestAdSupply::NoFill(banner->info->adUnit));
  banner->hasAd = banner->isUnpaid = true;
  // The revenue event still comes after onLoaded, as Pay waits a frame.
  Present(*banner);
  const auto info = banner->info;
  onLoaded.Emit(*info);
}

// One that nobody has seen is not replaced.
void DesktopBannerAds::Refresh(const std::string& adUnit) {
  const Banner& banner = _banners[adUnit];
  if (banner.refreshes && (banner.isWanted || !banner.hasAd)) Load(adUnit);
}

void DesktopBannerAds::Present(Banner& banner) {
  if (!banner.isWanted || !banner.hasAd) return;
  // A refreshed advertisement earns here while the old strip stays up. Hiding and showing again
  // builds a new strip but earns nothing more.
  if (std::exchange(banner.isUnpaid, false)) Pay(banner).Forget();
  if (banner.view) return;
  const auto onClick = [this, info = banner.info] { onClicked.Emit(*info); };
  banner.view = Object::Create(
      "TestBanner", [background = banner.background, isAdaptive = banner.isAdaptive, onClick](Object& root) {
        BuildTestBanner(root, background, isAdaptive, onClick);
      });
  banner.view->KeepAcrossScenes();
}

Task<> DesktopBannerAds::Pay(Handle<Banner> banner) {
  co_await NextFrame(banner->WhileAlive());
  const auto info = banner->info;
  onRevenuePaid.Emit(*info);
}

}  // namespace Platform
