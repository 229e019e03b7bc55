#include "platform/services/JsonObject.h"

#include <stdexcept>

#include "engine/core/Strings.h"

namespace Platform {
namespace {

constexpr int MAX_DEPTH = 64;

// Whether arrays and objects lie more than MAX_DEPTH within each other. It is read before the library builds
// anything: a text of brackets alone costs the library many times its own size, even when it is told to
// keep none of it.
bool IsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char letter : text) {
    if (inString) {
      inString = escaped || letter != '"';
      escaped = !escaped && letter == '\\';
    } else if (letter == '"') {
      inString = true;
    } else if (letter == '[' || letter == '{') {
      if (++depth > MAX_DEPTH) return true;
    } else if (letter == ']' || letter == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

std::optional<nlohmann::json> ParseJson(const std::string& text) {
  if (IsTooDeep(text)) return std::nullopt;
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return std::optional<nlohmann::json>(std::in_place, std::move(json));
}

nlohmann::json ParseJsonOrThrow(std::string_view text) {
  if (IsTooDeep(text)) throw std::invalid_argument("It is nested too deeply.");
  return nlohmann::json::parse(text);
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
