#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

// A text in the world, in a box centred on its object. The style's sizes and the box are in world units.
class TextRenderer : public Renderer {
 public:
  explicit TextRenderer(const TextStyle& style = {.size = 0.5f}, Vec2 box = Vec2(0))
      : _style(style), _box(box) {}

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);
  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);
  // The style's colour, that of the letters; the alpha fades outline and shadow too.
  Color GetColor() const { return _style.color; }
  void SetColor(Color color) { _style.color = color; }

  void Draw(Batcher& batcher) override;

 private:
  std::string _text;
  TextStyle _style;
  Vec2 _box;
  TextLayout _layout;
  bool _stale = true;
};
