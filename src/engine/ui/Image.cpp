/*
 * Draws a rectangle as a gradient, as tiles, as a sliced sprite or as a single sprite. Tiling is
 * tested before slicing, so borders do not matter to a tiled sprite. The fill amount narrows the
 * rectangle for gradients, tiles and slices, but cuts a single sprite, which keeps its scale.
 */
#include "engine/ui/Image.h"

#include <glm/common.hpp>

#include "engine/render/Batcher.h"

namespace {

Rect FitInside(const Rect& rect, Vec2 shape) {
  // The smaller scale fits both ways: a shape of 200 by 100 in 300 by 300 becomes 300 by 150,
  // centred.
  const Vec2 scale = rect.Size() / shape;
  return Rect::Around(rect.Center(), shape * std::min(scale.x, scale.y));
}

Rect LeftPart(const Rect& rect, float amount) {
  return {rect.min, {Lerp(rect.min.x, rect.max.x, amount), rect.max.y}};
}

void DrawTiles(Batcher& batcher, Sprite sprite, const Rect& rect, Color color) {
  const Vec2 tile = sprite.Size();
  const Vec2Int count = glm::ceil(rect.Size() / tile);
  for (int i = 0; i < count.x * count.y; ++i) {
    const Vec2 corner = rect.min + tile * Vec2(i % count.x, i / count.x);
    // Cuts the tiles that stick out at the right and the top: with tiles 100 wide on a width of
    // 250, the third starts at 200 and shows its left half.
    const Rect part{{0, 0}, glm::min((rect.max - corner) / tile, 1.0f)};
    batcher.DrawSprite(sprite, {corner, corner + tile}, color, part);
  }
}

}  // namespace

void Image::SetNativeSize() {
  if (_look.sprite) RectOf(*this).SetSize(_look.sprite.Size());
}

void Image::Draw(Batcher& batcher, const Rect& rect, Color tint) {
  const Color color = GetColor() * tint;
  // A clear top colour may still blend into a visible bottom one, so it does not end the drawing
  // when a bottom colour is set.
  if (_look.fillAmount <= 0 || (color.a <= 0 && !_look.bottomColor)) return;
  const Rect filled = LeftPart(rect, _look.fillAmount);
  if (!_look.sprite) {
    batcher.FillGradient(filled, color, _look.bottomColor.value_or(GetColor()) * tint);
  } else if (_look.fit == Fit::Tile) {
    DrawTiles(batcher, _look.sprite, filled, color);
  } else if (_look.sprite.IsSliced()) {
    DrawSliced(batcher, rect, color);
  } else {
    const Rect whole = _look.fit == Fit::KeepAspect ? FitInside(rect, _look.sprite.Size()) : rect;
    batcher.DrawSprite(_look.sprite, whole, color, LeftPart(Batcher::WHOLE, _look.fillAmount));
  }
}

// A bar that is nearly empty keeps its round ends.
void Image::DrawSliced(Batcher& batcher, const Rect& rect, Color color) const {
  const SliceBorders borders = _look.sprite.Borders();
  // The share of the width that both end borders take: 20 and 20 on 200 give 0.2, so a fill of
  // 0.05 is drawn as 0.2.
  const float least = InverseLerp(0, rect.Size().x, (borders.left + borders.right) * _look.borderScale);
  batcher.DrawSliced(_look.sprite, LeftPart(rect, std::max(_look.fillAmount, least)), color,
                     _look.borderScale);
}

void Image::CopyStateFrom(const Component& original) {
  Graphic::CopyStateFrom(original);
  _look = static_cast<const Image&>(original)._look;
}
