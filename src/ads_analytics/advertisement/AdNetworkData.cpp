/*
 * Looks up how long to wait for a kind, using its position in PLACEMENT_TYPES as the index.
 */
#include "ads_analytics/advertisement/AdNetworkData.h"

#include <algorithm>

namespace Game::Modules::Advertisement {

std::chrono::milliseconds AdNetworkData::GetDelay(PlacementType placementType) const {
  constexpr std::chrono::milliseconds OTHER_DELAY{500};
  const auto found = std::ranges::find(PLACEMENT_TYPES, placementType);
  // A combination of flags, such as Banner | OpenAd, is not in the list and gets 500 ms.
  if (found == PLACEMENT_TYPES.end()) return OTHER_DELAY;
  // Interstitial is at position 2, which gives 2000 ms with the default table. A configured table
  // that is too short makes at() throw.
  return std::chrono::milliseconds(adDelayLoadingTimes.at(found - PLACEMENT_TYPES.begin()));
}

}  // namespace Game::Modules::Advertisement
