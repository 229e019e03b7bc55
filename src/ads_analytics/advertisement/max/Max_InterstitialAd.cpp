/*
 * Turns an interstitial into an awaitable result: Show displays it, and the service's hidden or
 * display-failed event completes the wait with true or false.
 */
#include "ads_analytics/advertisement/max/Max_InterstitialAd.h"

#include "engine/audio/Audio.h"

namespace Game::Modules::Advertisement {

void Max_InterstitialAd::LoadEvent() {
  Max_FullScreenAd::LoadEvent();
  RetryFailedLoads();
  On(_service.onDisplayFailed, [this] { OnDisplayFailed(); });
  On(_service.onHidden, [this] { OnHidden(); });
}

bool Max_InterstitialAd::CanShowAd(const AdLabel& source) const {
  Log::Info("{0} CANSHOWAD", ClassName());
  return AreAdsOn() && FitsInMemory() && IsInterstitialDue(Mentions(source, SourceKey::LOSE));
}

Task<bool> Max_InterstitialAd::Show(AdLabel placement, AdLabel source) {
  if (!IsLoaded(placement)) co_return false;
  // Renewed before Display, so that an event raised during that call already completes this show's
  // task and not the last one's.
  _task = {};
  _source = std::move(source);
  Display(placement);
  co_return co_await _task.GetTask();
}

void Max_InterstitialAd::OnDisplayFailed() {
  _source.reset();
  _task.Complete(false);
}

void Max_InterstitialAd::OnHidden() {
  Audio::ResetOutput();
  MarkShown();
  Load({});
  // Completed last, so that a resumed caller finds the show marked and the next ad already
  // requested.
  _task.Complete(true);
}

}  // namespace Game::Modules::Advertisement
