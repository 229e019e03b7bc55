#pragma once

#include <array>
#include <string>
#include <vector>

#include "ads_analytics/attribution/ConversionMap.h"
#include "data/config/ICampaignConfig.h"
#include "engine/scene/Component.h"

namespace Game::SDK {

// Answers the configuration store with the values that are targeted at the player's campaign. They are the
// remote values whose key is "th__" and the store's key.
class THRemoteConfig : public Component, public ICampaignConfig {
 public:
  static constexpr std::array DEFAULT_CONVERSION_FIELDS{"adgroup_id", "campaign_id", "campaign"};

  // Null before Init.
  static THRemoteConfig* Instance();
  static const ConversionMap& ConversionData();
  static bool IsConversionDataGet();

  // Makes this the store's campaign source for as long as it lives, and forgets the conversion data, so that
  // the next hand-over is taken.
  void Init();
  // Only the first data that is not empty is taken.
  void OnConversionDataSuccess(const ConversionMap& conversionData);
  nlohmann::json GetDataByConversion(const std::string& key) override;

  // Those that become user properties of analytics.
  std::vector<std::string> _conversionFields{DEFAULT_CONVERSION_FIELDS.begin(),
                                             DEFAULT_CONVERSION_FIELDS.end()};

 private:
  void SetUserProperties(const ConversionMap& conversionData) const;
};

}  // namespace Game::SDK
