/*
 * Reads and edits a drawing as plain text, without an XML parser: attributes are found by
 * searching the root tag, and only rasterising hands the text to a decoder. Edits are made on
 * copies, so one drawing can be recoloured and rasterised at many sizes.
 */
#include "engine/render/Svg.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/sdl/Images.h"

namespace {

constexpr std::size_t HEX_DIGITS = 6;

// A view into the text, which is empty when the root has no such attribute.
std::string_view RootAttribute(std::string_view text, std::string_view name) {
  const std::size_t root = text.find("<svg");
  if (root == text.npos) return {};
  const std::string_view tag = text.substr(root, text.find('>', root) - root);
  // The leading space keeps "width" from matching the end of "stroke-width".
  const std::string opening = fmt::format(" {}=\"", name);
  const std::size_t at = tag.find(opening);
  if (at == tag.npos) return {};
  const std::string_view rest = tag.substr(at + opening.size());
  return rest.substr(0, rest.find('"'));
}

// The attribute must be there, since its place is worked out from where the view points into the
// text. The constructor ensures that for width and height.
void SetRootAttribute(std::string& text, std::string_view name, int value) {
  const std::string_view old = RootAttribute(text, name);
  text.replace(old.data() - text.data(), old.size(), std::to_string(value));
}

std::istringstream Numbers(std::string_view text, std::string_view attribute) {
  return std::istringstream(std::string(RootAttribute(text, attribute)));
}

}  // namespace

Svg::Svg(std::string name, std::string text) : _name(std::move(name)), _text(std::move(text)) {
  // A missing number leaves the size at 0, which the check below rejects.
  Numbers(_text, "width") >> _size.x;
  Numbers(_text, "height") >> _size.y;
  if (_size.x <= 0 || _size.y <= 0 || RootAttribute(_text, "viewBox").empty()) {
    throw std::runtime_error(fmt::format("The drawing {} needs a width, a height and a viewBox.", _name));
  }
}

SliceBorders Svg::Borders() const {
  SliceBorders borders;
  // Values that are missing stay 0: "8 4" gives left 8, top 4 and no right or bottom.
  Numbers(_text, "data-slice") >> borders.left >> borders.top >> borders.right >> borders.bottom;
  return borders;
}

Svg Svg::Recolored(const std::vector<ColorSwap>& swaps) const {
  Svg copy = *this;
  // The search runs over the original while the copy is edited, so swapping two colours for each
  // other works. Offsets agree in both because six digits always replace six; the mask on the new
  // colour keeps it from growing longer.
  for (std::size_t at = _text.find('#'); at < _text.size() - HEX_DIGITS; at = _text.find('#', at + 1)) {
    const auto color = Strings::ParseHex(std::string_view(_text).substr(at + 1, HEX_DIGITS), HEX_DIGITS);
    if (!color) continue;
    const auto swap = std::ranges::find(swaps, *color, &ColorSwap::from);
    if (swap != swaps.end())
      copy._text.replace(at + 1, HEX_DIGITS, fmt::format("{:06x}", swap->to & 0xffffff));
  }
  return copy;
}

Bitmap Svg::Rasterise(Vec2Int pixels) const {
  // Resizing the root fills the pixels exactly, where scaling would leave a part of the last row empty.
  std::string text = _text;
  SetRootAttribute(text, "width", pixels.x);
  SetRootAttribute(text, "height", pixels.y);
  Bitmap bitmap = Images::DecodeSvg(text, _name);
  bitmap.BleedColors();
  return bitmap;
}
