#include "platform/services/JsonObject.h"

#include "engine/core/Strings.h"

namespace Platform {

std::optional<nlohmann::json> ParseJson(const std::string& text) {
  constexpr int MAX_DEPTH = 64;
  bool tooDeep = false;
  const auto checkDepth = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    tooDeep |= depth > MAX_DEPTH;
    return true;
  };
  auto json = nlohmann::json::parse(text, checkDepth, false);
  if (tooDeep || json.is_discarded()) return std::nullopt;
  return std::optional<nlohmann::json>(std::in_place, std::move(json));
}

std::optional<nlohmann::json> ParseJsonObject(const std::string& text) {
  auto json = ParseJson(text);
  if (json && !json->is_object()) json.reset();
  return json;
}

std::string PlainText(const nlohmann::json& value) {
  if (value.is_null()) return {};
  if (value.is_boolean()) return Strings::FromBool(value.get<bool>());
  return value.is_string() ? value.get<std::string>() : ToText(value);
}

}  // namespace Platform
