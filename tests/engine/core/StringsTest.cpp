/*
 * Checks that hex digits of either case are parsed only in exactly the number asked for, with no
 * prefix, sign or space.
 */
#include <gtest/gtest.h>

#include "engine/core/Strings.h"

namespace {

TEST(StringsTest, AHexNumberIsTheWholeTextAndExactlyItsDigits) {
  EXPECT_EQ(Strings::ParseHex("2E86b5d0c4917fa3", 16), 0x2e86b5d0c4917fa3u);
  EXPECT_EQ(Strings::ParseHex("ff8800", 6), 0xff8800u);
  for (const char* refused :
       {"ff880", "ff88000", "0xff88", " ff880", "ff880 ", "-ff880", "+ff880", "ff88zz", ""}) {
    EXPECT_EQ(Strings::ParseHex(refused, 6), std::nullopt) << '"' << refused << '"';
  }
}

}  // namespace
