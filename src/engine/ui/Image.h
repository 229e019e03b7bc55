#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

// A sprite over its rectangle, sliced if it has borders; with no sprite, a plain or graded fill.
class Image : public Graphic {
 public:
  enum class Fit { Stretch, KeepAspect, Tile };

  explicit Image(Sprite sprite = {}) : _look{.sprite = sprite} {}

  Sprite GetSprite() const { return _look.sprite; }
  void SetSprite(Sprite sprite) { _look.sprite = sprite; }
  // Gives the rectangle the sprite's own size.
  void SetNativeSize();

  void SetFit(Fit fit) { _look.fit = fit; }
  // Makes a sliced sprite's corners larger or smaller than they are drawn.
  void SetBorderScale(float scale) { _look.borderScale = scale; }
  // Without a sprite: its colour at the top, blending into this one.
  void SetBottomColor(Color color) { _look.bottomColor = color; }

  // How much of it shows, from the left.
  float FillAmount() const { return _look.fillAmount; }
  void SetFillAmount(float amount) { _look.fillAmount = Clamp01(amount); }

  void Draw(Batcher& batcher, const Rect& rect, Color tint) override;

 protected:
  void CopyStateFrom(const Component& original) override;

 private:
  struct Look {
    Sprite sprite;
    Fit fit = Fit::Stretch;
    float borderScale = 1;
    float fillAmount = 1;
    std::optional<Color> bottomColor;
  };

  void DrawSliced(Batcher& batcher, const Rect& rect, Color color) const;

  Look _look;
};
