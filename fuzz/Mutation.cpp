#include "fuzz/Mutation.h"

#include <vector>

#include "platform/services/JsonObject.h"

namespace Fuzz {
namespace {

using Json = nlohmann::json;

const Json& AwkwardValues() {
  static const Json VALUES = Json::parse(R"([
    null, true, false, [], {}, [null], "", " ", "-1", "1e99", "nan", "{0}", "{", "<sprite=99>", "<b", "\u0000",
    "\ud83d\udc0d", "CoinToken,-2147483648", 0, -1, 0.5, 1e-30, 1e39, -1e39, 40, 256, 257, -256,
    2147483647, -2147483648, 2147483648, 9223372036854775807, 18446744073709551615])");
  return VALUES;
}

void Gather(Json& value, std::vector<Json*>& values) {
  values.push_back(&value);
  if (!value.is_structured()) return;
  for (Json& child : value) Gather(child, values);
}

template <class Range>
auto AnyOf(Range& range, std::minstd_rand& random) {
  return std::next(range.begin(), random() % range.size());
}

// Puts a small number in place of a number, repeats one of a list's items, or takes away an item of a list or
// a member of an object. False for anything else.
bool Nudge(Json& value, std::minstd_rand& random) {
  if (value.is_number()) {
    value = static_cast<int>(random() % 12) - 2;
  } else if (value.is_array() && !value.empty() && random() % 2) {
    value.push_back(Json(*AnyOf(value, random)));
  } else if (value.is_structured() && !value.empty()) {
    value.erase(AnyOf(value, random));
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> MutateJson(const std::string& text, std::minstd_rand& random) {
  auto json = Platform::ParseJson(text);
  if (!json) return std::nullopt;
  std::vector<Json*> values;
  Gather(*json, values);
  Json& value = **AnyOf(values, random);
  if (random() % 2 || !Nudge(value, random)) {
    value = random() % 4 ? *AnyOf(AwkwardValues(), random) : Json(**AnyOf(values, random));
  }
  return Platform::ToText(*json);
}

}  // namespace Fuzz
