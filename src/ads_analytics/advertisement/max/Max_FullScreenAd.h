#pragma once

#include "ads_analytics/advertisement/AdPlacement.h"
#include "platform/services/Mediation.h"

namespace Game::Modules::Advertisement {

// What the full-screen kinds of the mediation service share: loading, retrying and reporting revenue.
class Max_FullScreenAd : public AdPlacement {
 public:
  Max_FullScreenAd(Platform::FullScreenAds& service, PlacementType type, SharedAdConfig adConfig,
                   std::string adUnit)
      : AdPlacement(type, std::move(adConfig), std::move(adUnit)), _service(service) {}

  void LoadEvent() override;
  bool IsLoaded(const AdLabel& /*placement*/) const override { return _service.IsReady(PlacementID()); }
  void Load(const AdLabel& placement) override;

 protected:
  // Listens to one of the service's events for as long as this placement exists.
  template <class Detail, class Listener>
  void On(Signal<const Detail&>& event, Listener listener) {
    event.Subscribe(WhileAlive(), [listener](const Detail&) { listener(); });
  }

  // From now on a failed load is tried again, ever more slowly.
  void RetryFailedLoads();
  void Display(const AdLabel& placement) { _service.Show(PlacementID(), placement.value_or("")); }

  Platform::FullScreenAds& _service;
  // Of the show in progress, until its revenue has been reported.
  AdLabel _source;

 private:
  int _retryAttempt = 0;
};

}  // namespace Game::Modules::Advertisement
