#pragma once

#include <boost/describe/class.hpp>

#include <chrono>
#include <vector>

#include "ads_analytics/advertisement/PlacementType.h"

namespace Game::Modules::Advertisement {

enum class AdNetworkType { LevelPlay, MobileAds, Max, Fake };
BOOST_DESCRIBE_ENUM(AdNetworkType, LevelPlay, MobileAds, Max, Fake)

struct ADNetworkConfig {
  bool active = false;
  AdNetworkType type = AdNetworkType::LevelPlay;
  PlacementType placements = PlacementType::None;
};
BOOST_DESCRIBE_STRUCT(ADNetworkConfig, (), (active, type, placements))

// Which networks run, in the order in which they are asked, and which kinds each of them offers.
struct AdNetworkData {
  // How long a request waits for an advertisement that was not ready.
  std::chrono::milliseconds GetDelay(PlacementType placementType) const;

  std::vector<ADNetworkConfig> adNetworkConfigs;
  // Milliseconds, a kind each in the order of PLACEMENT_TYPES; the three after the sixth are never read.
  std::vector<int> adDelayLoadingTimes{0, 0, 2000, 5000, 3000, 500, 500, 500, 500};
};
BOOST_DESCRIBE_STRUCT(AdNetworkData, (), (adNetworkConfigs, adDelayLoadingTimes))

}  // namespace Game::Modules::Advertisement
