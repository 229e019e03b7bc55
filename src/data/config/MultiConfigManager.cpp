#include "data/config/MultiConfigManager.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "data/config/ConfigValueManager.h"
#include "engine/core/Log.h"

namespace Game {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MultiConfigData, configs)

void MultiConfigManager::ApplyConfig(const std::string& data) {
  if (data.empty()) return;
  multiConfigData = nlohmann::json::parse(data).get<MultiConfigData>();
  for (const ConfigValue& entry : multiConfigData->configs) {
    if (!entry.HasKey()) throw std::runtime_error("An entry of the configuration list has no key.");
    ConfigValueManager::Instance().ConfigDictionary().SetValue(entry.key, entry.defaultValue, true);
  }
}

void MultiConfigManager::Test() {
  const MultiConfigData sample{
      {{"show_level_name", "true"}, {"fakebody", "true"}, {"AdConfig", R"({"presets":[]})"}}};
  Log::Info("{}", nlohmann::json(sample).dump());
}

}  // namespace Game
