#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads_analytics/attribution/ConversionMap.h"

namespace Game::SDK {

// A value, and the installs that it is meant for. An empty field matches anything.
struct THConversionConfig {
  static constexpr const char* CAMPAIGN = "campaign";
  static constexpr const char* CAMPAIGN_ID = "campaign_id";
  static constexpr const char* ADGROUP_ID = "adgroup_id";
  static constexpr std::array s_fields{CAMPAIGN, CAMPAIGN_ID, ADGROUP_ID};

  // Empty when the text is not a JSON array of these.
  static std::vector<THConversionConfig> ParseList(const std::string& text);

  // Letter case is ignored.
  bool IsMatching(const ConversionMap& conversionData) const;
  std::optional<std::string> GetFieldValue(std::string_view fieldName) const;

  std::string campaign;
  std::string campaign_id;
  std::string adgroup_id;
  nlohmann::json value;
};

}  // namespace Game::SDK
