/*
 * Turns colour texts into colours and gradient pairs. A text that cannot be read yields no value,
 * and a pair is added only when both halves can be read.
 */
#include "gameplay/colors/ColorConfig.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace Game::MainGame::Gameplay {

namespace {

std::optional<Color> ParseGradientKey(std::string_view hex) {
  auto color = ParseHtmlColor("#" + std::string(Strings::Trim(hex)));
  // A key written with zero alpha is made opaque.
  if (color && color->a == 0) color->a = 1;
  return color;
}

}  // namespace

const ColorData& ColorConfig::GetRandomColorData() const {
  return colors.at(Random::Range(0, static_cast<int>(colors.size())));
}

void ColorConfig::AddGradient(std::string_view coupleHex) {
  const auto parts = Strings::Split(coupleHex, '-');
  if (parts.size() != 2) return;
  const auto first = ParseGradientKey(parts[0]);
  const auto second = ParseGradientKey(parts[1]);
  if (first && second) bgData.push_back({std::to_string(bgData.size() + 1), {{0, *first}, {1, *second}}});
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits;
  // The length includes the '#', so up to four digits are doubled: "#1af" becomes "11aaff", and
  // then "11aaffff" with the alpha added below.
  for (char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "ff";
  const auto rgba = Strings::ParseHex(digits, 8);
  if (!rgba) return std::nullopt;
  // The upper 24 bits are the colour, and the lowest byte is the alpha, scaled to 0 to 1.
  return Color::Rgb(static_cast<std::uint32_t>(*rgba >> 8), static_cast<float>(*rgba & 0xff) / 255);
}

}  // namespace Game::MainGame::Gameplay
