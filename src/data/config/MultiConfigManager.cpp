/*
 * Turns one JSON text into many entries of the configuration store. The text is parsed, checked
 * for its array, converted into records and then written entry by entry through
 * ConfigValueManager, whose Init has to come first.
 */
#include "data/config/MultiConfigManager.h"

#include <stdexcept>

#include "data/config/ConfigValueManager.h"
#include "engine/core/Log.h"
#include "foundation/json/Json.h"
#include "platform/services/JsonObject.h"

namespace Game {
namespace {

// The record cannot tell a missing key from an empty one, which is a key like any other.
bool NamesAKey(const Json& entry) { return entry.contains("key") && entry["key"].is_string(); }

}  // namespace

void MultiConfigManager::ApplyConfig(const std::string& data) {
  if (data.empty()) return;
  const Json json = Platform::ParseJsonOrThrow(data);
  if (!json.contains("configs") || !json["configs"].is_array())
    throw JsonError("The configuration list has no array \"configs\".");
  multiConfigData = FromJson<MultiConfigData>(json);
  // Walks the records and the raw array in step, because the key check needs the raw entry.
  // Entries ahead of a keyless one are already stored when it throws.
  for (std::size_t position = 0; const ConfigValue& entry : multiConfigData->configs) {
    if (!NamesAKey(json["configs"][position++]))
      throw JsonError("An entry of the configuration list has no key.");
    ConfigValueManager::Instance().ConfigDictionary().SetValue(entry.key, entry.defaultValue, true);
  }
}

void MultiConfigManager::Test() {
  const MultiConfigData sample{
      {{"show_level_name", "true"}, {"fakebody", "true"}, {"AdConfig", R"({"presets":[]})"}}};
  Log::Info("{}", ToJson(sample).dump());
}

}  // namespace Game
