/*
 * Declares the adapter whose start is answered through an event, with the subscription that
 * carries it.
 */
#pragma once

#include "ads_analytics/advertisement/AdNetwork.h"

namespace Game::Modules::Advertisement {

// The network over the mediation service.
class Max_AdNetwork : public AdNetwork {
 public:
  void Initialize(const SDK::Config& config, Callback onInit, Callback onInitFailed) override;
  void CreateAdPlacement(PlacementType type, SharedAdConfig adConfig, const SDK::IDs& ids) override;
  Task<bool> Show(PlacementType type, AdLabel placement, AdLabel source) override;
  void ShowTestSuit() override;

 private:
  void OnServiceInitialized();

  // Set on every rewarded request, even if the show then fails; empty when the request named no
  // source.
  AdLabel _lastRewardedAdSource;
  Subscription _initialized;
};

}  // namespace Game::Modules::Advertisement
