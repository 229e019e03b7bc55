#pragma once

#include <any>

#include "ads_analytics/revenue/ImpressionData.h"
#include "engine/core/Signal.h"
#include "engine/core/Spares.h"
#include "foundation/patterns/PersistentSingleton.h"
#include "platform/services/Mediation.h"

namespace Game::Modules::AdTracker {

// Turns each revenue report of the mediation service into a record for attribution and analytics.
class AdTracker : public PersistentSingleton<AdTracker> {
 public:
  using SendRevenue = Signal<const ImpressionData&>;

  static constexpr const char* USD_KEY = "USD";
  static constexpr const char* ADMOB = "admob";

  static void TrackAdImpression(const Platform::AdInfo& info, std::optional<std::string> place = {});
  // Anything but the mediation service's Platform::AdInfo is passed over.
  static void TrackAdImpression(const std::any& rawData, std::optional<std::string> place = {},
                                const std::string& format = {});
  static ImpressionData CreateImpression(MediationNetwork platform, std::string adNetwork, double revenue,
                                         std::string currency, std::string adUnit, std::string adFormat,
                                         std::string placement, std::optional<std::string> place);

  void Send(const ImpressionData& data) const { sendRevenueEvent.Emit(data); }

  SendRevenue sendRevenueEvent;

 private:
  void Report(const Platform::AdInfo& info, std::optional<std::string> place);

  // The records of past reports, whose texts keep their room for the next ones.
  Spares<ImpressionData> _spareRecords;
};

}  // namespace Game::Modules::AdTracker
