#include "ads_analytics/revenue/AdTracker.h"

#include "platform/services/Mediation.h"

namespace Game::Modules::AdTracker {

void AdTracker::TrackAdImpression(const std::any& rawData, std::optional<std::string> place,
                                  const std::string& /*format*/) {
  const auto* info = std::any_cast<Platform::AdInfo>(&rawData);
  if (!info) return;
  Instance().Send(CreateImpression(MediationNetwork::ApplovinMax, info->networkName, info->revenue, USD_KEY,
                                   info->adUnit, info->adFormat, info->placement, std::move(place)));
}

ImpressionData AdTracker::CreateImpression(MediationNetwork platform, std::string adNetwork, double revenue,
                                           std::string currency, std::string adUnit, std::string adFormat,
                                           std::string placement, std::optional<std::string> place) {
  return {.revenue = revenue,
          .platform = platform,
          .currencyCode = std::move(currency),
          .adNetwork = std::move(adNetwork),
          .adUnit = std::move(adUnit),
          .adFormat = std::move(adFormat),
          .placement = std::move(placement),
          .place = std::move(place)};
}

}  // namespace Game::Modules::AdTracker
