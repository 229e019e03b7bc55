/*
 * Reads one key from the shared store, falling back on the default that the value carries. The
 * getters pass the store's matching method to Read, and those for numbers and booleans go through
 * ReadOrZero, which turns an exception into zero.
 */
#include "data/config/ConfigValue.h"

#include "data/config/ConfigValueManager.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Game {
namespace {

template <class T, class Getter>
T Read(const std::string& key, const T& defaultValue, Getter get) {
  ConfigDictionary& store = ConfigValueManager::Instance().ConfigDictionary();
  // HasConfig looks at the map and the settings alone, so a key that neither holds gives the
  // default without the campaign being asked.
  return store.HasConfig(key) ? (store.*get)(key, defaultValue) : defaultValue;
}

template <class T, class Getter>
T ReadOrZero(const std::string& key, std::optional<T> defaultValue, Getter get) {
  try {
    // A default that does not parse counts as zero: "abc" gives GetInt a default of 0.
    return Read(key, defaultValue.value_or(T{}), get);
  } catch (const std::exception& error) {
    // Zero, and not the default, is the answer even to a reader that came before the store.
    Log::Warning("The configuration value \"{}\" reads as zero. {}", key, error.what());
    return T{};
  }
}

}  // namespace

// There is no catch on this path, so the store's exceptions reach the caller.
std::string ConfigValue::GetString() const { return Read(key, defaultValue, &ConfigDictionary::GetString); }

int ConfigValue::GetInt() const {
  return ReadOrZero(key, Strings::ParseInt(defaultValue), &ConfigDictionary::GetInt);
}

std::int64_t ConfigValue::GetLong() const {
  return ReadOrZero(key, Strings::ParseLong(defaultValue), &ConfigDictionary::GetLong);
}

float ConfigValue::GetFloat() const {
  return ReadOrZero(key, Strings::ParseFloat(defaultValue), &ConfigDictionary::GetFloat);
}

bool ConfigValue::GetBool() const {
  return ReadOrZero(key, Strings::ParseBool(defaultValue), &ConfigDictionary::GetBool);
}

}  // namespace Game
