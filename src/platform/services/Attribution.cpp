/*
 * Turns text that ParseJsonObject refuses into an empty object, sparing callers a check.
 */
#include "platform/services/Attribution.h"

#include "platform/services/JsonObject.h"

namespace Platform {

nlohmann::json Attribution::ParseConversionData(const std::string& text) {
  return ParseJsonObject(text).value_or(nlohmann::json::object());
}

}  // namespace Platform
