#include "platform/desktop/ReportLine.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace Platform {
namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence that the text starts with, or 0 when it starts with none; then
// `taken` is the length of the longest start of a sequence there, which is replaced as one.
std::size_t SequenceAt(std::string_view text, std::size_t& taken) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  taken = 1;
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  for (std::size_t at = 1; at < length; ++at) {
    if (at >= text.size() || byte(at) < low || byte(at) > high) return 0;
    low = 0x80;
    high = 0xBF;
    taken = at + 1;
  }
  return length;
}

void AppendEscaped(std::string& text, char letter) {
  switch (letter) {
    case '"':
      text += "\\\"";
      return;
    case '\\':
      text += "\\\\";
      return;
    case '\b':
      text += "\\b";
      return;
    case '\f':
      text += "\\f";
      return;
    case '\n':
      text += "\\n";
      return;
    case '\r':
      text += "\\r";
      return;
    case '\t':
      text += "\\t";
      return;
    default:
      break;
  }
  if (static_cast<unsigned char>(letter) >= 0x20) {
    text += letter;
    return;
  }
  constexpr std::string_view DIGITS = "0123456789abcdef";
  const auto code = static_cast<unsigned char>(letter);
  text += "\\u00";
  text += DIGITS[code >> 4];
  text += DIGITS[code & 0xF];
}

void AppendString(std::string& text, std::string_view value) {
  text += '"';
  while (!value.empty()) {
    std::size_t taken = 0;
    const std::size_t length = SequenceAt(value, taken);
    if (length == 0) {
      text += REPLACEMENT;
      value.remove_prefix(taken);
    } else {
      if (length == 1) AppendEscaped(text, value[0]);
      if (length > 1) text += value.substr(0, length);
      value.remove_prefix(length);
    }
  }
  text += '"';
}

// The shortest digits that read back as a finite value other than zero, and the power of ten of the first.
struct Digits {
  std::array<char, 20> letters{};
  std::size_t count = 0;
  int exponent = 0;

  std::string_view Text() const { return {letters.data(), count}; }
};

Digits ShortestDigits(double magnitude) {
  std::array<char, 32> scientific{};
  const auto end =
      std::to_chars(scientific.begin(), scientific.end(), magnitude, std::chars_format::scientific).ptr;
  const std::string_view written(scientific.data(), end);
  const std::size_t e = written.find('e');
  Digits digits;
  for (const char letter : written.substr(0, e)) {
    if (letter != '.') digits.letters[digits.count++] = letter;
  }
  const std::string_view power = written.substr(e + (written[e + 1] == '+' ? 2 : 1));
  std::from_chars(power.data(), power.data() + power.size(), digits.exponent);
  return digits;
}

// Laid out as the JSON library lays out the shortest digits that read back as the value: plainly, with ".0"
// after a whole number, while the point is at most 15 places from the first digit and no more than 3 zeros
// follow it, and otherwise as d.ddde+XX.
void AppendDouble(std::string& text, double value) {
  if (!std::isfinite(value)) {
    text += "null";
    return;
  }
  if (std::signbit(value)) text += '-';
  if (value == 0) {
    text += "0.0";
    return;
  }
  const Digits digits = ShortestDigits(std::abs(value));
  const std::string_view shortest = digits.Text();
  const std::size_t count = digits.count;
  constexpr int MOST_PLACES = 15;
  constexpr int MOST_ZEROS = 3;
  const int point = digits.exponent + 1;
  if (static_cast<int>(count) <= point && point <= MOST_PLACES) {
    text += shortest;
    text.append(static_cast<std::size_t>(point) - count, '0');
    text += ".0";
  } else if (point > 0 && point <= MOST_PLACES) {
    text += shortest.substr(0, point);
    text += '.';
    text += shortest.substr(point);
  } else if (point <= 0 && -point <= MOST_ZEROS) {
    text += "0.";
    text.append(static_cast<std::size_t>(-point), '0');
    text += shortest;
  } else {
    text += shortest.front();
    if (count > 1) {
      text += '.';
      text += shortest.substr(1);
    }
    text += digits.exponent < 0 ? "e-" : "e+";
    if (std::abs(digits.exponent) < 10) text += '0';
    std::array<char, 8> places{};
    text.append(places.data(), std::to_chars(places.begin(), places.end(), std::abs(digits.exponent)).ptr);
  }
}

}  // namespace

ReportLine::ReportLine(std::string& text, std::string_view event) : _text(text) {
  _text.clear();
  _text += R"({"event":)";
  AppendString(_text, event);
  _text += R"(,"params":{)";
}

ReportLine& ReportLine::Add(std::string_view key, std::string_view value) {
  StartValue(key);
  AppendString(_text, value);
  return *this;
}

ReportLine& ReportLine::Add(std::string_view key, double value) {
  StartValue(key);
  AppendDouble(_text, value);
  return *this;
}

ReportLine& ReportLine::AddInteger(std::string_view key, std::int64_t value) {
  StartValue(key);
  std::array<char, 24> digits{};
  _text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr);
  return *this;
}

std::string_view ReportLine::End() {
  _text += "}}\n";
  return _text;
}

void ReportLine::StartValue(std::string_view key) {
  if (!std::exchange(_isFirst, false)) _text += ',';
  AppendString(_text, key);
  _text += ':';
}

}  // namespace Platform
