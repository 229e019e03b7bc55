#pragma once

#include "engine/core/Affine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

// A sprite centred on its object, at Sprite::UNITS_PER_CELL to a unit of the world.
class SpriteRenderer : public Renderer {
 public:
  explicit SpriteRenderer(Sprite sprite = {}) : _sprite(sprite) {}

  Sprite GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite);
  Color GetColor() const { return _color; }
  void SetColor(Color color);
  void SetFlip(bool x, bool y);

  void Draw(Batcher& batcher) override;
  bool TellsChanges() const override { return true; }
  int MostQuads() const override { return 1; }

 protected:
  void OnMoved() override;

 private:
  Sprite _sprite;
  Color _color;
  Vec2 _flip{1};
  // Kept here so that a piece at rest is drawn without a look at its object.
  Affine _toWorld;
  bool _stale = true;
};
