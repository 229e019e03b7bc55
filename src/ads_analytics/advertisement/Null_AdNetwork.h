#pragma once

#include "ads_analytics/advertisement/AdNetwork.h"

namespace Game::Modules::Advertisement {

// Stands in for a kind that a network cannot serve.
class Null_AdPlacement : public AdPlacement {
 public:
  using AdPlacement::AdPlacement;

  bool CanShowAd(const AdLabel& /*source*/) const override { return false; }
};

// Offers nothing, and never finishes initialising.
class Null_AdNetwork : public AdNetwork {
 public:
  void CreateAdPlacement(PlacementType /*type*/, SharedAdConfig /*adConfig*/,
                         const SDK::IDs& /*ids*/) override {}
};

}  // namespace Game::Modules::Advertisement
