/*
 * Chooses the network class for a configured type by the order of the enumerators.
 */
#include "ads_analytics/advertisement/AdNetworkFactory.h"

#include "ads_analytics/advertisement/Null_AdNetwork.h"
#include "ads_analytics/advertisement/fake/Fake_AdNetwork.h"
#include "ads_analytics/advertisement/max/Max_AdNetwork.h"

namespace Game::Modules::Advertisement {

std::unique_ptr<AdNetwork> AdNetworkFactory::Get(AdNetworkType type) {
  // The mediation service stands for every real network.
  if (type < AdNetworkType::Fake) return std::make_unique<Max_AdNetwork>();
  if (type == AdNetworkType::Fake) return std::make_unique<Fake_AdNetwork>();
  // Only values beyond Fake get here. A new enumerator placed before Fake would yield
  // Max_AdNetwork, one placed after it this empty network.
  return std::make_unique<Null_AdNetwork>();
}

}  // namespace Game::Modules::Advertisement
