#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Reads a text from outside. None when it is no JSON, or is nested too deeply to be copied safely.
std::optional<nlohmann::json> ParseJson(const std::string& text);
// None also when it is no object.
std::optional<nlohmann::json> ParseJsonObject(const std::string& text);
// For a text from outside that must be JSON: throws as the library's own parse does, and also when it is
// nested too deeply.
nlohmann::json ParseJsonOrThrow(std::string_view text);

// A value as a person would write it: a text without its quotes, "True" or "False", and nothing for null.
std::string PlainText(const nlohmann::json& value);

// Bytes that are not UTF-8 are replaced.
template <class Json>
std::string ToText(const Json& json, int indent = -1) {
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Platform
