/*
 * Copies the mediation service's revenue reports into impression records and emits them to the
 * listeners of sendRevenueEvent. Both static entry points end in Report, which borrows a spare
 * record, fills it, sends it and gives it back. CreateImpression only builds a record, and its
 * caller has to pass that to Send.
 */
#include "ads_analytics/revenue/AdTracker.h"

namespace Game::Modules::AdTracker {

void AdTracker::TrackAdImpression(const Platform::AdInfo& info, std::optional<std::string> place) {
  Instance().Report(info, std::move(place));
}

void AdTracker::TrackAdImpression(const std::any& rawData, std::optional<std::string> place,
                                  const std::string& /*format*/) {
  // The pointer form of any_cast gives null for another type instead of throwing.
  const auto* info = std::any_cast<Platform::AdInfo>(&rawData);
  if (info) TrackAdImpression(*info, std::move(place));
}

// A listener that reports revenue in its turn takes another record.
void AdTracker::Report(const Platform::AdInfo& info, std::optional<std::string> place) {
  // A reused record may still hold the last report's contents, so every field is assigned below,
  // place included even when it is empty.
  ImpressionData record = _spareRecords.Take();
  record.revenue = info.revenue;
  record.platform = MediationNetwork::ApplovinMax;
  record.currencyCode = USD_KEY;
  record.adNetwork = info.networkName;
  record.adUnit = info.adUnit;
  record.adFormat = info.adFormat;
  record.placement = info.placement;
  record.place = std::move(place);
  Send(record);
  // The record is recycled from here on, so a listener that needs the data later must copy it.
  _spareRecords.GiveBack(std::move(record));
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
