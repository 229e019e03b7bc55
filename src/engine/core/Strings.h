#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Strings {

std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }
// Only the letters A to Z change.
std::string ToLower(std::string_view text);
// Empty pieces are kept, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

// These take the whole text or nothing, allow white space around it, and ignore the device's locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// The words true and false, in any letter case.
std::optional<bool> ParseBool(std::string_view text);
// Exactly `digits` hexadecimal digits, at most 16, in either letter case: no sign, prefix or white space.
std::optional<std::uint64_t> ParseHex(std::string_view text, std::size_t digits);

// "True" or "False", as the log writes them.
constexpr const char* FromBool(bool value) { return value ? "True" : "False"; }

// The same in every run and on every device.
std::int32_t Hash(std::string_view text);

}  // namespace Strings
