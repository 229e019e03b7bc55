/*
 * Runs a rewarded ad from request to result. Show displays it and waits, while the service's
 * events pause the game, note the reward and finally complete the wait. The result is settled when
 * the ad closes: true if a reward has arrived by then, otherwise false. Every ending passes
 * through OnRewarded or OnShowRewardFailed, which let the game run again.
 */
#include "ads_analytics/advertisement/max/Max_RewardedAd.h"

#include "engine/audio/Audio.h"

namespace Game::Modules::Advertisement {
namespace {

void HoldGame(bool held) {
  Audio::SetPaused(held);
  // Releasing sets the scale to 1, whatever it was before the ad.
  Time::SetScale(held ? 0 : 1);
}

}  // namespace

void Max_RewardedAd::LoadEvent() {
  Max_FullScreenAd::LoadEvent();
  On(_service.onLoaded, [this] { Log::Info("{0} OnRewardedAdLoadedEvent ", ClassName()); });
  // Subscribes directly because On drops the event's detail, and this handler logs the error's
  // code and message.
  _service.onLoadFailed.Subscribe(WhileAlive(), this, &Max_RewardedAd::OnLoadFailed);
  RetryFailedLoads();
  On(_service.onDisplayed, [this] { OnDisplayed(); });
  On(_service.onRewardReceived, [this] { OnRewardReceived(); });
  On(_service.onDisplayFailed, [this] { OnDisplayFailed(); });
  On(_service.onHidden, [this] { OnHidden(); });
}

Task<bool> Max_RewardedAd::Show(AdLabel placement, AdLabel source) {
  if (!IsLoaded(placement)) co_return false;
  _source = std::move(source);
  // A reward event that came after the last ad had closed would otherwise count for this show.
  _isRewarded = false;
  _onRewarded.emplace();
  Display(placement);
  co_return co_await _onRewarded->GetTask();
}

void Max_RewardedAd::OnRemoved() {
  // Without the check, removing an idle placement would also release sound and game time, through
  // HoldGame(false).
  if (_onRewarded && !_onRewarded->IsDone()) OnShowRewardFailed();
}

void Max_RewardedAd::OnLoadFailed(const Platform::AdError& error) {
  Log::Info("{0} OnRewardedAdLoadFailedEvent {1} {2}", ClassName(), EnumName(error.code), error.message);
}

void Max_RewardedAd::OnDisplayed() {
  Log::Info("{0} OnRewardedAdDisplayedEvent ", ClassName());
  HoldGame(true);
}

void Max_RewardedAd::OnRewardReceived() {
  Log::Info("{0} OnRewardedAdReceivedRewardEvent ", ClassName());
  _isRewarded = true;
}

void Max_RewardedAd::OnDisplayFailed() {
  Log::Info("{0} OnRewardedAdFailedToDisplayEvent ", ClassName());
  OnShowRewardFailed();
}

void Max_RewardedAd::OnHidden() {
  Log::Info("{0} OnRewardedAdHiddenEvent ", ClassName());
  Load({});
  if (std::exchange(_isRewarded, false)) {
    OnRewarded();
  } else {
    OnShowRewardFailed();
  }
}

void Max_RewardedAd::OnRewarded() {
  Log::Info("{0} onRewarded ", ClassName());
  HoldGame(false);
  if (_onRewarded) _onRewarded->Complete(true);
}

void Max_RewardedAd::OnShowRewardFailed() {
  Log::Info("{0} OnShowRewardFailed ", ClassName());
  HoldGame(false);
  _source = "";
  if (_onRewarded) _onRewarded->Complete(false);
}

}  // namespace Game::Modules::Advertisement
