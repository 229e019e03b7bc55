#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Platform {

// Reads a text from outside. None when it is no JSON object, or is nested too deeply to be copied safely.
std::optional<nlohmann::json> ParseJsonObject(const std::string& text);

// Bytes that are not UTF-8 are replaced.
template <class Json>
std::string ToText(const Json& json, int indent = -1) {
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Platform
