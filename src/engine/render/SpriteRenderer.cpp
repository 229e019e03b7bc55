#include "engine/render/SpriteRenderer.h"

#include "engine/render/Batcher.h"
#include "engine/scene/Object.h"

void SpriteRenderer::SetFlip(bool x, bool y) {
  _flip = {x ? -1 : 1, y ? -1 : 1};
  _stale = true;
}

void SpriteRenderer::Draw(Batcher& batcher) {
  if (std::exchange(_stale, false)) _toWorld = GetObject().ToWorld() * Affine::Of(Vec2(0), 0, _flip);
  batcher.SetTransform(_toWorld);
  batcher.DrawSprite(_sprite, Rect::Around(Vec2(0), _sprite.Size() / Sprite::UNITS_PER_CELL), _color);
}
