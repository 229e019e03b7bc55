#include "ads_analytics/remote_config/THConversionConfig.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "platform/services/JsonObject.h"

namespace Game::SDK {

using nlohmann::json;

std::vector<THConversionConfig> THConversionConfig::ParseList(const std::string& text) {
  const auto list = Platform::ParseJson(text);
  if (!list || !list->is_array() || !std::ranges::all_of(*list, &json::is_object)) return {};

  std::vector<THConversionConfig> entries;
  for (const json& entry : *list) {
    // Identifiers are often written as numbers.
    const auto field = [&](const char* name) { return Platform::PlainText(entry.value(name, json())); };
    entries.push_back({field(CAMPAIGN), field(CAMPAIGN_ID), field(ADGROUP_ID), entry.value("value", json())});
  }
  return entries;
}

bool THConversionConfig::IsMatching(const ConversionMap& conversionData) const {
  if (conversionData.empty() || value.is_null()) return false;
  return std::ranges::all_of(s_fields, [&](const char* field) {
    const std::string wanted = GetFieldValue(field).value_or("");
    if (wanted.empty()) return true;
    const auto found = conversionData.find(field);
    return found != conversionData.end() && Strings::ToLower(found->second) == Strings::ToLower(wanted);
  });
}

std::optional<std::string> THConversionConfig::GetFieldValue(std::string_view fieldName) const {
  if (fieldName == CAMPAIGN) return campaign;
  if (fieldName == CAMPAIGN_ID) return campaign_id;
  if (fieldName == ADGROUP_ID) return adgroup_id;
  return std::nullopt;
}

}  // namespace Game::SDK
