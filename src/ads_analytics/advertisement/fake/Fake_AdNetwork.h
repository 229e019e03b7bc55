#pragma once

#include "ads_analytics/advertisement/AdNetwork.h"

namespace Game::Modules::Advertisement {

// Pretends to show advertisements, so that the game's flows can be played with no service at all.
class Fake_AdNetwork : public AdNetwork {
 public:
  void Initialize(const SDK::Config& config, Callback onInit, Callback onInitFailed) override;
  void CreateAdPlacement(PlacementType type, SharedAdConfig adConfig, const SDK::IDs& ids) override;

  void SdkInitializationCompletedEvent();
  void SdkInitializationFailedEvent();
};

}  // namespace Game::Modules::Advertisement
