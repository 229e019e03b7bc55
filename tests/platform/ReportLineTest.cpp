/*
 * Compares the lines that ReportLine writes by hand with those of the JSON library, byte for byte
 * where the library's form is fixed and by parsed value for random doubles. LibraryLine and
 * OurLine build the same event with one parameter "k" by the two ways, so that any difference lies
 * in how the value is written.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "platform/desktop/ReportLine.h"
#include "platform/services/JsonObject.h"

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

std::string LibraryLine(const Json& params) {
  return ToText(Json{{"event", "e"}, {"params", params}}) + '\n';
}

// The line is copied into a string of its own before the buffer it was built in goes out of scope.
template <class Value>
std::string OurLine(const Value& value) {
  std::string text;
  return std::string(ReportLine(text, "e").Add("k", value).End());
}

// The JSON library is the judge: the files were written with it, and their readers read them with it.
TEST(ReportLineTest, WritesTextsAndNumbersAsTheJsonLibraryDoes) {
  // The length of 4 keeps the zero byte, at which a plain literal would end. From "\xff" on, the
  // texts are broken UTF-8: a byte that starts nothing, sequences cut short, a surrogate, an
  // overlong form and a code point above U+10FFFF.
  const std::vector<std::string> texts = {"",
                                          "plain",
                                          "quote \" and \\ back",
                                          "\n\t\r\b\f",
                                          std::string("\x01\x1f\x7f\0", 4),
                                          "été €, 😀",
                                          "\xff",
                                          "cut \xc3",
                                          "\xed\xa0\x80 surrogate",
                                          "\xe0\x80\x80 overlong",
                                          "\xf4\x90\x80\x80 too high",
                                          "\xf0\x9f\x98 short \xe2\x82"};
  for (const std::string& text : texts)
    EXPECT_EQ(OurLine(std::string_view(text)), LibraryLine({{"k", text}}));

  // The lowest value has no positive counterpart in 64 bits, so a writer that simply negates it
  // would overflow.
  for (const std::int64_t number :
       {std::int64_t{0}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::int64_t>::max()}) {
    EXPECT_EQ(OurLine(number), LibraryLine({{"k", number}}));
  }
  // The small powers of ten lie on both sides of the library's change to exponents: 1e-4 is
  // written 0.0001, but 1e-5 is written 1e-05. NaN and infinity have no form in JSON, and the
  // library writes them as null.
  for (const double number : {0.0,
                              -0.0,
                              0.5,
                              1.0,
                              -2.5,
                              0.1,
                              0.0015,
                              100.0,
                              1e15,
                              1e16,
                              123456789012345.6,
                              1e-4,
                              1e-5,
                              0.000123,
                              1.5e-7,
                              1e21,
                              1e100,
                              5e-324,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(OurLine(number), LibraryLine({{"k", number}})) << number;
  }
}

// Bytes that are not UTF-8 come out replaced exactly as the library replaces them. The library does not
// always find the shortest digits of a double, but the two texts read back as the same number.
TEST(ReportLineTest, RandomTextsAndDoublesComeOutAsTheLibrarySeesThem) {
  // The seed is fixed, so a failing round comes up again in the next run.
  std::mt19937_64 random(7);
  for (int round = 0; round < 20000; ++round) {
    std::string text(random() % 8, ' ');
    for (char& letter : text) letter = static_cast<char>(random() % 256);
    // An assertion that ends the test, since one fault could otherwise be reported thousands of
    // times.
    ASSERT_EQ(OurLine(std::string_view(text)), LibraryLine({{"k", text}}));

    // Random bits reach tiny, huge and non-finite doubles alike. A NaN is not equal even to
    // itself, but here it has become null on both sides and the parsed lines can be compared.
    const std::uint64_t bits = random();
    double number = 0;
    std::memcpy(&number, &bits, sizeof number);
    ASSERT_EQ(Json::parse(OurLine(number)), Json::parse(LibraryLine({{"k", number}}))) << OurLine(number);
  }
}

TEST(ReportLineTest, ALineStartsAfreshInTheSameText) {
  // The buffer starts out dirty, and the second line is shorter than the first, so anything not
  // cleared would show at an end.
  std::string text = "left over from a longer line";
  EXPECT_EQ(ReportLine(text, "a").Add("x", 1).Add("y", "z").End(),
            "{\"event\":\"a\",\"params\":{\"x\":1,\"y\":\"z\"}}\n");
  EXPECT_EQ(ReportLine(text, "b").End(), "{\"event\":\"b\",\"params\":{}}\n");
}

}  // namespace
}  // namespace Platform
