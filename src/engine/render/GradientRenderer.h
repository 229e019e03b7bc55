#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

// Fills the camera's whole view with a vertical gradient. Give it the lowest sorting layer.
class GradientRenderer : public Renderer {
 public:
  Color TopColor() const { return _top; }
  Color BottomColor() const { return _bottom; }
  void SetColors(Color top, Color bottom) {
    _top = top;
    _bottom = bottom;
  }

  void Draw(Batcher& batcher) override;

 private:
  Color _top = Color::BLACK;
  Color _bottom = Color::BLACK;
};
