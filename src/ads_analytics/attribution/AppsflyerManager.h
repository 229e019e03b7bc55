#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ads_analytics/attribution/ConversionMap.h"
#include "ads_analytics/revenue/ImpressionData.h"
#include "data/sdk/ConfigHandler.h"
#include "foundation/patterns/PersistentSingleton.h"
#include "platform/services/Attribution.h"

namespace Game::SDK {

// Starts attribution, keeps the install's conversion data from launch to launch, and reports revenue.
class AppsflyerManager : public PersistentSingleton<AppsflyerManager> {
 public:
  static constexpr const char* CONVERSION_DATA_KEY = "AF_ConversionData";

  // Only the first call whose start of the service does not throw counts.
  void Init(bool debugMode, const Config& config);
  void LogAdRevenue(const Modules::AdTracker::ImpressionData& impression);
  // Empty values are left out.
  void SendEvent(const std::string& eventName, const std::vector<std::pair<std::string, std::string>>& pairs);

  // The service's callbacks.
  void onConversionDataSuccess(const std::string& json);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const std::string& data);
  void onAppOpenAttributionFailure(const std::string& error);

  // Empty until this launch or an earlier one has received any.
  ConversionMap conversionData;
  Signal<const ConversionMap&> onConversionDataReceived;

 protected:
  void OnStart() override;

 private:
  void EnableDebugOutput(Platform::Attribution& service, CancellationToken listening);

  Config _config;
  bool _isInitialized = false;
  // The service's signals, heard from the last start on.
  Subscription _listening;
};

}  // namespace Game::SDK
