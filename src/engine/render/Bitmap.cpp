/*
 * Prepares the edges of bitmaps for filtered drawing, by lending colour to clear pixels and by
 * adding a border of repeated pixels.
 */
#include "engine/render/Bitmap.h"

namespace {

Pixel StrongestAround(const Bitmap& bitmap, int x, int y) {
  Pixel strongest = bitmap.At(x, y);
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.size.y - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.size.x - 1); ++column) {
      if (bitmap.At(column, row).a > strongest.a) strongest = bitmap.At(column, row);
    }
  }
  return strongest;
}

}  // namespace

void Bitmap::BleedColors() {
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (At(x, y).a != 0) continue;
      const Pixel near = StrongestAround(*this, x, y);
      // Alpha stays 0, so a pixel filled here is never picked as the strongest by a later one, and
      // colour spreads by just one pixel.
      At(x, y) = {near.r, near.g, near.b, 0};
    }
  }
}

Bitmap Bitmap::Extruded() const {
  Bitmap larger(size + 2);
  for (int y = 0; y < larger.size.y; ++y) {
    for (int x = 0; x < larger.size.x; ++x) {
      // For a width of 4, columns 0 to 5 read from 0, 0, 1, 2, 3, 3.
      larger.At(x, y) = At(std::clamp(x - 1, 0, size.x - 1), std::clamp(y - 1, 0, size.y - 1));
    }
  }
  return larger;
}
