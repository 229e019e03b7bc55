#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

// A colour as textures and vertices hold it. Alpha is not multiplied in.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Pixel Of(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
  static std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
  }
  bool operator==(const Pixel&) const = default;
};

// Rows of pixels, the top one first.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(Vec2Int size, Pixel fill = {}) : size(size), pixels(size.x * size.y, fill) {}

  Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }
  int Pitch() const { return size.x * static_cast<int>(sizeof(Pixel)); }

  // Gives clear pixels the colour of their neighbours, so that filtering mixes no black into an edge.
  void BleedColors();
  // A copy with its outermost pixels repeated once all round.
  Bitmap Extruded() const;

  Vec2Int size{0};
  std::vector<Pixel> pixels;
};
