/*
 * Parses a JSON list of targeted values and decides which entries fit an install's conversion
 * data. ParseList turns each object into three text fields and a value that stays JSON. IsMatching
 * then walks s_fields, gets the wanted text through GetFieldValue and compares it in upper case.
 */
#include "ads_analytics/remote_config/THConversionConfig.h"

#include <algorithm>
#include <locale>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Utf8.h"
#include "platform/services/JsonObject.h"

namespace Game::SDK {
namespace {

// Campaigns are named in any language, so the letters beyond ASCII count too, where the system knows them.
const std::locale& Letters() {
  // The locale is looked up once, on the first comparison, so the alert appears at most once.
  static const std::locale s_letters = [] {
    try {
      return std::locale("C.UTF-8");
    } catch (const std::runtime_error& error) {
      Log::Alert("Campaign names are matched ignoring the case of ASCII letters only. {}", error.what());
      return std::locale::classic();
    }
  }();
  return s_letters;
}

std::wstring UpperCase(std::string_view text) {
  std::wstring upper;
  while (!text.empty()) upper += std::toupper(static_cast<wchar_t>(Utf8::Take(text)), Letters());
  return upper;
}

}  // namespace

using nlohmann::json;

std::vector<THConversionConfig> THConversionConfig::ParseList(const std::string& text) {
  const auto list = Platform::ParseJson(text);
  // One element that is not an object rejects the whole list, so [{...}, 5] gives no entries.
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
  // An entry without a value never matches, and neither does anything before conversion data
  // exists.
  if (conversionData.empty() || value.is_null()) return false;
  return std::ranges::all_of(s_fields, [&](const char* field) {
    const std::string wanted = GetFieldValue(field).value_or("");
    // With campaign_id "12" and the other two empty, only the campaign_id of the data is compared.
    // With all three empty the entry fits any data that is not empty.
    if (wanted.empty()) return true;
    const auto found = conversionData.find(field);
    return found != conversionData.end() && UpperCase(found->second) == UpperCase(wanted);
  });
}

std::optional<std::string> THConversionConfig::GetFieldValue(std::string_view fieldName) const {
  if (fieldName == CAMPAIGN) return campaign;
  if (fieldName == CAMPAIGN_ID) return campaign_id;
  if (fieldName == ADGROUP_ID) return adgroup_id;
  return std::nullopt;
}

}  // namespace Game::SDK
