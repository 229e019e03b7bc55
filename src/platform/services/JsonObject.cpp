#include "platform/services/JsonObject.h"

namespace Platform {

std::optional<nlohmann::json> ParseJsonObject(const std::string& text) {
  constexpr int MAX_DEPTH = 64;
  bool tooDeep = false;
  const auto checkDepth = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    tooDeep |= depth > MAX_DEPTH;
    return true;
  };
  auto json = nlohmann::json::parse(text, checkDepth, false);
  if (tooDeep || !json.is_object()) return std::nullopt;
  return std::optional<nlohmann::json>(std::in_place, std::move(json));
}

}  // namespace Platform
