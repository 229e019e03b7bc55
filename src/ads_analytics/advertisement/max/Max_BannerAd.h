#pragma once

#include "ads_analytics/advertisement/AdPlacement.h"
#include "platform/services/Mediation.h"

namespace Game::Modules::Advertisement {

// The strip at the bottom of the screen. One that failed to load shows itself as soon as a retry succeeds.
class Max_BannerAd : public AdPlacement {
 public:
  Max_BannerAd(Platform::BannerAds& service, SharedAdConfig adConfig, std::string adUnit);

  void LoadEvent() override;
  bool IsLoaded(const AdLabel& /*placement*/) const override { return _isLoaded; }
  bool IsShowing() const override { return _active; }
  bool CanShowAd(const AdLabel& /*source*/) const override { return IsBannerDue(); }
  void Load(const AdLabel& placement) override;
  Task<bool> Show(AdLabel placement, AdLabel source) override;
  void Destroy() override;
  void Hide() override;

 private:
  void CreateBanner();
  void OnLoaded(const Platform::AdInfo& info);
  void OnLoadFailed(const Platform::AdError& error);
  Task<> Reload(Seconds delay, CancellationToken token);

  Platform::BannerAds& _service;
  bool _active = false;
  bool _isLoaded = false;
  bool _isCreated = false;
  // The service then loads by itself.
  bool _isAutoRefresh = true;
  bool _showsOnceLoaded = false;
  int _retryAttempt_Banner = 0;
  CancellationSource _cancellation;
};

}  // namespace Game::Modules::Advertisement
