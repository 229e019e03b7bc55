/*
 * Pins down how deep a text may nest before ParseJson refuses it: 64 arrays and objects within
 * each other pass, 65 do not. Brackets inside strings are left out of the count, and a refusal has
 * to stay cheap in memory.
 */
#include <gtest/gtest.h>

#include "platform/services/JsonObject.h"
#include "support/PeakMemory.h"

namespace Platform {
namespace {

std::string Nested(int depth, std::string_view inside = "0") {
  return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
}

TEST(JsonObject, OnlyTheNestingOfArraysAndObjectsCounts) {
  const std::string brackets(100, '[');
  // Nested(63) around an object makes 64 levels and passes. In the last two rows an escaped quote
  // keeps the string open, while an escaped backslash lets it close, so there the 64 arrays count
  // on top of the object.
  const std::pair<std::string, bool> cases[] = {{Nested(64), true},
                                                {Nested(65), false},
                                                {Nested(63, R"({"a": 1})"), true},
                                                {Nested(64, R"({"a": 1})"), false},
                                                {R"({"a": ")" + brackets + R"("})", true},
                                                {R"({"a": "\")" + brackets + R"(", "b": "\\"})", true},
                                                {R"({"a": "\\", "b": )" + Nested(64) + "}", false}};
  for (const auto& [text, parses] : cases) EXPECT_EQ(ParseJson(text).has_value(), parses) << text;
}

// Built, such a text would take many times its own size.
TEST(JsonObject, ATextOfBracketsIsRefusedWithoutBeingBuilt) {
  const std::string hostile(4 << 20, '[');
  const long before = PeakKilobytes();
  EXPECT_FALSE(ParseJson(hostile));
  EXPECT_LT(PeakKilobytes() - before, 64 << 10);
}

}  // namespace
}  // namespace Platform
