/*
 * Loads one ad unit through the mediation service, passes its revenue to the tracker with the
 * source of the show, and retries failed loads once a derived kind asks for it.
 */
#include "ads_analytics/advertisement/max/Max_FullScreenAd.h"

#include "ads_analytics/advertisement/max/RetryDelay.h"
#include "ads_analytics/revenue/AdTracker.h"
#include "engine/core/Timers.h"

namespace Game::Modules::Advertisement {

void Max_FullScreenAd::LoadEvent() {
  _service.onRevenuePaid.Subscribe(WhileAlive(), [this](const Platform::AdInfo& info) {
    AdTracker::AdTracker::TrackAdImpression(info, std::exchange(_source, std::nullopt));
  });
}

void Max_FullScreenAd::Load(const AdLabel& placement) {
  if (!IsLoaded(placement)) _service.Load(PlacementID());
}

void Max_FullScreenAd::RetryFailedLoads() {
  On(_service.onLoaded, [this] { _retryAttempt = 0; });
  // The count goes up before the wait is computed, so the first wait is 2 s, then 4 s, 8 s and so
  // on, staying at 64 s from the sixth failure in a row.
  On(_service.onLoadFailed,
     [this] { CallAfter(RetryDelay(++_retryAttempt), WhileAlive(), [this] { Load({}); }); });
}

}  // namespace Game::Modules::Advertisement
