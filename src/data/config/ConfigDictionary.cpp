/*
 * Looks a key up in layers and turns what it finds into the type asked for. A getter first tries
 * the campaign through FindTargeted, whose JSON value must be of the kind that getter expects.
 * Only when the campaign has nothing does it go on to FindStored, where values are texts to be
 * parsed. The map in memory is filled on first use, so `defaultConfigs` must be complete before
 * any call that reaches it.
 */
#include "data/config/ConfigDictionary.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

#include "data/config/ICampaignConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Settings.h"
#include "platform/services/JsonObject.h"

namespace Game {
namespace {

using nlohmann::json;

std::optional<json> FindTargeted(const std::string& key) {
  ICampaignConfig* campaign = ICampaignConfig::Installed();
  json value = campaign ? campaign->GetDataByConversion(key) : json();
  // No campaign and no value for the key both end up as null here, and both let the getter go on
  // to the stored text.
  if (value.is_null()) return std::nullopt;
  Log::Info("GetConversionValue {}", Platform::PlainText(value));
  return std::make_optional(std::move(value));
}

template <class T>
T Require(std::optional<T> value, const std::string& key) {
  if (!value)
    throw std::runtime_error(fmt::format("The campaign's value for \"{}\" is of the wrong kind.", key));
  return *value;
}

template <class T>
std::optional<T> ReadIf(bool isRightKind, const json& value) {
  // The kind is tested before the value is read, because the JSON library would quietly convert
  // some kinds, such as 1.5 to the whole number 1.
  return isRightKind ? std::optional(value.get<T>()) : std::nullopt;
}

// A whole number above the signed range is held unsigned, and would wrap round if read as signed.
bool IsLong(const json& value) {
  // A plain 5 may be held unsigned and passes, while 9223372036854775808 is one above the signed
  // range and is refused.
  return value.is_number_integer() &&
         (!value.is_number_unsigned() || std::in_range<std::int64_t>(value.get<std::uint64_t>()));
}

std::string RequireText(const json& value, const std::string& key) {
  return Require(ReadIf<std::string>(value.is_string(), value), key);
}

}  // namespace

std::unordered_map<std::string, ConfigDictionary::Config>& ConfigDictionary::ConfigDict() {
  if (!_configDict) {
    _configDict.emplace();
    // Of two defaults with the same key the first one stays, as try_emplace leaves an existing
    // entry alone.
    for (const Config& config : defaultConfigs) _configDict->try_emplace(config.key, config);
  }
  return *_configDict;
}

bool ConfigDictionary::HasConfig(const std::string& key) {
  return ConfigDict().contains(key) || Settings::HasKey(key);
}

void ConfigDictionary::SetValue(const std::string& key, const std::string& value, bool overwriteLocalSave) {
  // Without `overwriteLocalSave` only the map changes, so a text that the settings already hold
  // for this key still wins when it is read.
  ConfigDict()[key] = {key, value};
  if (overwriteLocalSave) Settings::SetString(key, value);
  Log::Info("SET VALUE {0} {1} {2}", key, value, Strings::FromBool(overwriteLocalSave));
}

std::string ConfigDictionary::GetString(const std::string& key, const std::string& defaultValue) {
  if (const auto value = FindTargeted(key)) return RequireText(*value, key);
  return FindStored(key).value_or(defaultValue);
}

int ConfigDictionary::GetInt(const std::string& key, int defaultValue) {
  // The campaign has to send this number as text: "12" is accepted, but a bare 12 throws.
  if (const auto value = FindTargeted(key)) return Require(Strings::ParseInt(RequireText(*value, key)), key);
  const auto text = FindStored(key);
  // With a default of 5, a stored "abc" gives 0, and only a missing key gives 5.
  return text ? Strings::ParseInt(*text).value_or(0) : defaultValue;
}

std::int64_t ConfigDictionary::GetLong(const std::string& key, std::int64_t defaultValue) {
  if (const auto value = FindTargeted(key)) {
    // Unlike GetInt, this wants a bare JSON whole number, and a text such as "12" throws.
    return Require(ReadIf<std::int64_t>(IsLong(*value), *value), key);
  }
  const auto text = FindStored(key);
  return text ? Strings::ParseLong(*text).value_or(0) : defaultValue;
}

float ConfigDictionary::GetFloat(const std::string& key, float defaultValue) {
  if (const auto value = FindTargeted(key))
    return Require(Strings::ParseFloat(RequireText(*value, key)), key);
  const auto text = FindStored(key);
  return text ? Strings::ParseFloat(*text).value_or(0) : defaultValue;
}

bool ConfigDictionary::GetBool(const std::string& key, bool defaultValue) {
  // Only a JSON true or false will do here, not the text "true".
  if (const auto value = FindTargeted(key)) return Require(ReadIf<bool>(value->is_boolean(), *value), key);
  const auto text = FindStored(key);
  return text ? Strings::ParseBool(*text).value_or(false) : defaultValue;
}

std::optional<std::string> ConfigDictionary::FindStored(const std::string& key) {
  // The settings come before the map, so what was saved on the device outranks the defaults.
  if (Settings::HasKey(key)) return Settings::GetString(key);
  const auto entry = ConfigDict().find(key);
  return entry == ConfigDict().end() ? std::nullopt : std::optional(entry->second.value);
}

}  // namespace Game
