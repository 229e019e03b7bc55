#pragma once

#include <string>

#include "ads_analytics/revenue/ImpressionData.h"
#include "data/sdk/ConfigHandler.h"
#include "foundation/patterns/PersistentSingleton.h"

namespace Game::SDK {

// The place of a second attribution service. The game has none, so nothing here does anything.
class AdjustManager : public PersistentSingleton<AdjustManager> {
 public:
  using ImpressionData = Modules::AdTracker::ImpressionData;

  void Init(const Config& /*config*/, bool /*isDebugMode*/) {}
  void SendRevenue(const ImpressionData& /*impression*/, int /*level*/) {}
  void SendRevenue(const ImpressionData& /*impression*/, const std::string& /*token*/) {}
  void SendRevenueToAdjust(const ImpressionData& /*impression*/) {}
  void TrackPackFinish(int /*pack*/) {}
  void TrackLevelFinish() {}
};

}  // namespace Game::SDK
