#pragma once

#include "ads_analytics/revenue/ImpressionData.h"
#include "foundation/patterns/PersistentSingleton.h"

namespace Game::SDK {

// Switches analytics on, and reports what advertisements earn.
class FirebaseAnalysticManager : public PersistentSingleton<FirebaseAnalysticManager> {
 public:
  // The words of an advertisement's format that earn it an event of its kind.
  static constexpr const char* OPEN_AD = "open";
  static constexpr const char* NATIVE_AD = "native";
  static constexpr const char* REWARDED_VIDEO = "reward";

  void Init();
  void LogAdRevenue(const Modules::AdTracker::ImpressionData& impression, int level, int round);

  bool isReady = false;
};

}  // namespace Game::SDK
