/*
 * Draws one sprite through a cached transform, which a move or a flip marks stale and the next
 * Draw rebuilds. Setters that change nothing cause no redraw.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/render/Batcher.h"
#include "engine/scene/Object.h"

void SpriteRenderer::SetSprite(Sprite sprite) {
  if (std::exchange(_sprite, sprite) != sprite) Changed();
}

void SpriteRenderer::SetColor(Color color) {
  if (std::exchange(_color, color) != color) Changed();
}

void SpriteRenderer::SetFlip(bool x, bool y) {
  const Vec2 flip(x ? -1 : 1, y ? -1 : 1);
  // The flip is part of the cached transform, so it must go stale as after a move.
  if (std::exchange(_flip, flip) != flip) OnMoved();
}

void SpriteRenderer::OnMoved() {
  _stale = true;
  Renderer::OnMoved();
}

void SpriteRenderer::Draw(Batcher& batcher) {
  if (std::exchange(_stale, false)) _toWorld = GetObject().ToWorld() * Affine::Of(Vec2(0), 0, _flip);
  batcher.SetTransform(_toWorld);
  batcher.DrawSprite(_sprite, Rect::Around(Vec2(0), _sprite.Size() / Sprite::UNITS_PER_CELL), _color);
}
