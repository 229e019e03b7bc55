#include "platform/desktop/mediation/DesktopBannerAds.h"

#include "engine/core/Timers.h"
#include "platform/desktop/mediation/TestAdTemplates.h"

namespace Platform {

void DesktopBannerAds::Create(const std::string& adUnit) {
  Banner& banner = _banners[adUnit];
  if (std::exchange(banner.isCreated, true)) return;
  CallEvery(REFRESH_INTERVAL, banner.life.Token(), [this, adUnit] { Refresh(adUnit); }, Clock::Real);
  Load(adUnit);
}

void DesktopBannerAds::SetExtraParameter(const std::string& adUnit, const std::string& key,
                                         const std::string& value) {
  if (key == "adaptive_banner") _banners[adUnit].isAdaptive = value == "true";
}

void DesktopBannerAds::Load(const std::string& adUnit) {
  Banner& banner = _banners[adUnit];
  if (banner.isCreated && !std::exchange(banner.isLoading, true)) Fetch(adUnit).Forget();
}

void DesktopBannerAds::Show(const std::string& adUnit) {
  _banners[adUnit].isWanted = true;
  Present(adUnit);
}

void DesktopBannerAds::Hide(const std::string& adUnit) {
  Banner& banner = _banners[adUnit];
  banner.isWanted = false;
  if (const auto view = std::exchange(banner.view, nullptr)) view->Dismiss();
}

void DesktopBannerAds::Destroy(const std::string& adUnit) {
  Hide(adUnit);
  _banners.erase(adUnit);
}

Task<> DesktopBannerAds::Fetch(std::string adUnit) {
  const bool loaded = co_await supply.Fetch(_banners[adUnit].life.Token());
  Banner& banner = _banners[adUnit];
  banner.isLoading = false;
  if (!loaded) co_return onLoadFailed.Emit(TestAdSupply::NoFill(adUnit));
  banner.hasAd = banner.isUnpaid = true;
  Present(adUnit);
  onLoaded.Emit(supply.Info(adUnit));
}

// One that nobody has seen is not replaced.
void DesktopBannerAds::Refresh(const std::string& adUnit) {
  const Banner& banner = _banners[adUnit];
  if (banner.refreshes && (banner.isWanted || !banner.hasAd)) Load(adUnit);
}

void DesktopBannerAds::Present(const std::string& adUnit) {
  Banner& banner = _banners[adUnit];
  if (!banner.isWanted || !banner.hasAd) return;
  if (std::exchange(banner.isUnpaid, false)) Pay(adUnit).Forget();
  if (banner.view) return;
  const auto onClick = [this, adUnit] { onClicked.Emit(supply.Info(adUnit)); };
  banner.view = Object::Create(
      "TestBanner", [background = banner.background, isAdaptive = banner.isAdaptive, onClick](Object& root) {
        BuildTestBanner(root, background, isAdaptive, onClick);
      });
  banner.view->KeepAcrossScenes();
}

Task<> DesktopBannerAds::Pay(std::string adUnit) {
  co_await NextFrame(_banners[adUnit].life.Token());
  onRevenuePaid.Emit(supply.Info(adUnit));
}

}  // namespace Platform
