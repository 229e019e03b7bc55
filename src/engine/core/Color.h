/*
 * A colour of four floats that is tinted and blended channel by channel, with no clamping.
 */
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

// Channels run from 0 to 1; alpha is not multiplied in.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Takes 0xRRGGBB and ignores higher bits: 0xff8000 gives r 1, g 128 / 255 and b 0.
  static constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 0xff) / 255.0f, (hex >> 8 & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
  }

  static const Color WHITE;
  static const Color BLACK;
  static const Color CLEAR;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& tint) const {
    return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
  }
  bool operator==(const Color&) const = default;
};

// Defined out here because Color is still incomplete inside its own body.
inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
