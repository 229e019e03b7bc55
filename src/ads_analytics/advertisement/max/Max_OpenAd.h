#pragma once

#include "ads_analytics/advertisement/max/Max_FullScreenAd.h"

namespace Game::Modules::Advertisement {

// The advertisement on a return to the game. A show does not wait for it to close, and a failed load is left
// to the next request.
class Max_OpenAd : public Max_FullScreenAd {
 public:
  using Max_FullScreenAd::Max_FullScreenAd;

  void LoadEvent() override {
    Max_FullScreenAd::LoadEvent();
    On(_service.onHidden, [this] { SetLastShowTime(Now()); });
  }

  bool CanShowAd(const AdLabel& /*source*/) const override {
    return AreAdsOn() && FitsInMemory() && IsOpenAdDue();
  }

  Task<bool> Show(AdLabel placement, AdLabel /*source*/) override {
    if (!IsLoaded(placement)) co_return false;
    Display(placement);
    co_return true;
  }
};

}  // namespace Game::Modules::Advertisement
