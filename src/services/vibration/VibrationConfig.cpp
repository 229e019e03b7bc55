#include "services/vibration/VibrationConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Game::Modules::Vibration {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(VibrationConfig::VirationConfigPreset, preset, power, freqency,
                                                duration, duration_legacy)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(VibrationConfig, presets)

VibrationConfig VibrationConfig::FromJson(const std::string& text) {
  return nlohmann::json::parse(text).get<VibrationConfig>();
}

void VibrationConfig::GenJSON() const { Log::Info("{}", nlohmann::json(*this).dump()); }

}  // namespace Game::Modules::Vibration
