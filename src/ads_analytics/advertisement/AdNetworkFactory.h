/*
 * Creates networks by type; the caller owns the result and still has to initialise it.
 */
#pragma once

#include "ads_analytics/advertisement/AdNetwork.h"
#include "ads_analytics/advertisement/AdNetworkData.h"

namespace Game::Modules::Advertisement::AdNetworkFactory {

std::unique_ptr<AdNetwork> Get(AdNetworkType type);

}  // namespace Game::Modules::Advertisement::AdNetworkFactory
