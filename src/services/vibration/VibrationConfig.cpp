/*
 * Converts the vibration table between its struct and JSON text.
 */
#include "services/vibration/VibrationConfig.h"

#include "engine/core/Log.h"
#include "foundation/json/Json.h"
#include "platform/services/JsonObject.h"

namespace Game::Modules::Vibration {

VibrationConfig VibrationConfig::FromJson(const std::string& text) {
  // The leading :: is needed, since a plain FromJson would name this member.
  return ::FromJson<VibrationConfig>(Platform::ParseJsonOrThrow(text));
}

void VibrationConfig::GenJSON() const { Log::Info("{}", ToJson(*this).dump()); }

}  // namespace Game::Modules::Vibration
