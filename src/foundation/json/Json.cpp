/*
 * Holds the parts of the JSON reader that depend on no template type: its errors, whole numbers
 * and map keys.
 */
#include "foundation/json/Json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace detail {

void ThrowMisfit(const Json& json, std::string_view expected) {
  // An object or array is named by its type only, which keeps the message short.
  const std::string found = json.is_structured() ? fmt::format("an {}", json.type_name()) : json.dump();
  throw JsonError(fmt::format("Expected {}, but found {}.", expected, found));
}

void ThrowUnregistered(const std::string& name, const std::type_info& declared) {
  throw JsonError(fmt::format("'{}' is not a registered kind of {}.", name, TypeName(declared)));
}

long long ReadWholeNumber(const Json& json) {
  if (json.is_number_unsigned()) {
    if (std::in_range<long long>(json.get<unsigned long long>())) return json.get<long long>();
  } else if (json.is_number_integer()) {
    return json.get<long long>();
  } else if (json.is_number_float()) {
    const double number = json.get<double>();
    // 3.0 reads as 3, while 2.5 throws. The bound keeps the cast defined, and NaN fails the
    // comparison.
    if (number == std::trunc(number) && std::abs(number) < 0x1p63) return static_cast<long long>(number);
  }
  ThrowMisfit(json, "a whole number");
}

Json KeyAsValue(const std::string& key) {
  long long number = 0;
  const char* end = key.data() + key.size();
  const auto result = std::from_chars(key.data(), end, number);
  // The whole key must parse: "12" becomes 12, but "12a" stays text, as does a number too large.
  return result.ec == std::errc() && result.ptr == end ? Json(number) : Json(key);
}

}  // namespace detail
