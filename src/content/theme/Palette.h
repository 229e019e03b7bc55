#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace theme {

// The three tones that a button or a badge is drawn in, and the one that outlines a text on it.
struct Hue {
  std::uint32_t light;
  std::uint32_t base;
  std::uint32_t shade;
  std::uint32_t outline;
};

constexpr Hue PURPLE{0xa99cff, 0x7c6af2, 0x4a35c4, 0x33248f};
constexpr Hue GREEN{0x7deb9a, 0x3fcf6a, 0x23944a, 0x1a753a};
constexpr Hue ORANGE{0xffd566, 0xffaf26, 0xc97a0c, 0x9c5a06};
constexpr Hue BLUE{0x7cc2ff, 0x3b9bff, 0x1565c8, 0x124f9e};
constexpr Hue RED{0xff8f9f, 0xff4d6a, 0xc22545, 0x961a35};
constexpr Hue GREY{0xb9b6d3, 0x9692b8, 0x66628c, 0x4e4a72};

constexpr Color SKY = Color::Rgb(0x6a5ae0);
constexpr Color DUSK = Color::Rgb(0x2b2670);
constexpr Color NIGHT = Color::Rgb(0x14123a);
constexpr Color INK = Color::Rgb(0x2a2559);
constexpr Color SOFT_INK = Color::Rgb(0x6b6494);
constexpr Color MIST = Color::Rgb(0xb7b0ee);
constexpr Color SAND = Color::Rgb(0xf3e3bf);
constexpr Color GOLD = Color::Rgb(0xffd84d);
constexpr Color AQUA = Color::Rgb(0x8fe3ff);
constexpr Color WARNING = Color::Rgb(0xff6b81);
// The hollow behind a counter or a bar, on a dark ground.
constexpr Color WELL = Color::Rgb(0x0d0b2e, 0.45f);

// A text that overflows its box shrinks.
constexpr TextStyle Plain(float size, Color color = Color::WHITE) {
  return {.size = size, .minSize = size / 2, .color = color, .weight = 0.016f};
}

constexpr TextStyle Outlined(float size, Color color = Color::WHITE, Color outline = INK) {
  TextStyle style = Plain(size, color);
  style.weight = 0.022f;
  style.outline = 0.065f;
  style.shadow = 0.07f;
  style.outlineColor = style.shadowColor = outline;
  return style;
}

// For running text, which reads better in lighter type.
constexpr TextStyle Wrapped(TextStyle style) {
  style.wrap = true;
  style.weight = 0;
  return style;
}

constexpr TextStyle LeftAligned(TextStyle style) {
  style.align = TextAlign::Left;
  return style;
}

// On a dark ground.
constexpr TextStyle TITLE = Outlined(120, GOLD);
constexpr TextStyle HEADING = Outlined(80);
constexpr TextStyle COUNTER = Plain(54);
// On a card.
constexpr TextStyle FIGURE = Plain(96, INK);
constexpr TextStyle BODY = Wrapped(Plain(52, INK));
constexpr TextStyle NOTE = Wrapped(Plain(38, SOFT_INK));

// A drawing in assets/art/ui.
Sprite Art(std::string_view name);
// The same with its purple turned into another hue.
Sprite Art(std::string_view name, const Hue& hue);

// Once a run: makes `<sprite=0>` a coin and `<sprite=1>` a heart.
void RegisterInlineSprites();

}  // namespace theme
