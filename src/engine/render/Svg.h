#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

// The text of a drawing. Its root gives a width, a height and a viewBox, and may give
// data-slice="left top right bottom".
class Svg {
 public:
  // Throws, with the name, when the root lacks what it must give.
  Svg(std::string name, std::string text);

  Vec2 Size() const { return _size; }
  SliceBorders Borders() const;
  // All at once: the result of one swap is never swapped again.
  Svg Recolored(const std::vector<ColorSwap>& swaps) const;
  Bitmap Rasterise(Vec2Int pixels) const;

 private:
  std::string _name;
  std::string _text;
  Vec2 _size{0};
};
