/*
 * Trims, splits, lowers, parses and hashes text without consulting a locale. The decimal parsers
 * share one template, which trims first and then demands that from_chars use up all that is left;
 * hexadecimal goes without the trimming. A text that does not parse gives nullopt.
 */
#include "engine/core/Strings.h"

#include <charconv>
#include <cmath>

namespace Strings {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is dropped: "+5" gives 5. "+-5" keeps its
  // plus and fails, instead of passing as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // An empty text or a number out of range sets the error; "12a" sets none, but stops before the
  // end.
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(WHITE_SPACE);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (auto cut = text.find(separator); cut != text.npos; cut = text.find(separator)) {
    pieces.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut + 1);
  }
  // What follows the last separator, even if empty: "a,,b" gives "a", "" and "b", and an empty
  // text gives one empty piece.
  pieces.emplace_back(text);
  return pieces;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<std::int64_t> ParseLong(std::string_view text) { return ParseNumber<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const auto number = ParseNumber<float>(text);
  // from_chars also reads "inf" and "nan", which are turned away here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::uint64_t> ParseHex(std::string_view text, std::size_t digits) {
  std::uint64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, 16);
  return text.size() == digits && error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

// FNV-1a.
std::int32_t Hash(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
  return static_cast<std::int32_t>(hash);
}

}  // namespace Strings
