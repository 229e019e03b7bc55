#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

struct AtlasRegion;

// Replaces one colour literal of a drawing, both as 0xRRGGBB.
struct ColorSwap {
  std::uint32_t from = 0;
  std::uint32_t to = 0;
};

// The margins of a sliced sprite that keep their size when it is stretched.
struct SliceBorders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// Names a drawing. It is one pointer, free to copy and good until the run ends. Nothing is rasterised until
// it is drawn. The default sprite is none, and draws nothing.
class Sprite {
 public:
  // Art units to one unit of the world.
  static constexpr float UNITS_PER_CELL = 128;

  Sprite() = default;
  // The name is the path below assets/art without ".svg". Throws when there is no such drawing.
  explicit Sprite(std::string_view name, const std::vector<ColorSwap>& swaps = {});
  // Ready-made pixels, which are never rasterised at another size.
  static Sprite FromBitmap(std::string name, Bitmap bitmap);

  explicit operator bool() const { return _art != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Name() const;
  // In art units.
  Vec2 Size() const;
  SliceBorders Borders() const;
  bool IsSliced() const;

  // Its place in the atlas at that size, where it is put on first use.
  AtlasRegion Region(Vec2Int pixels) const;

 private:
  struct Art;
  struct Library;

  Art* _art = nullptr;
};
