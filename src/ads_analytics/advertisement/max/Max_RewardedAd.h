#pragma once

#include "ads_analytics/advertisement/max/Max_FullScreenAd.h"
#include "engine/core/CompletionSource.h"

namespace Game::Modules::Advertisement {

// The advertisement that the player asks for. Game time and sound stand still while it shows.
class Max_RewardedAd : public Max_FullScreenAd {
 public:
  using Max_FullScreenAd::Max_FullScreenAd;

  void LoadEvent() override;
  // Turning advertisements off leaves these on.
  bool CanShowAd(const AdLabel& /*source*/) const override { return FitsInMemory() && !IsBlocked(); }
  Task<bool> Show(AdLabel placement, AdLabel source) override;
  void OnRemoved() override;

 private:
  void OnLoadFailed(const Platform::AdError& error);
  void OnDisplayed();
  void OnRewardReceived();
  void OnDisplayFailed();
  void OnHidden();
  void OnRewarded();
  void OnShowRewardFailed();

  // Empty until the first show.
  std::optional<CompletionSource<bool>> _onRewarded;
  bool _isRewarded = false;
};

}  // namespace Game::Modules::Advertisement
