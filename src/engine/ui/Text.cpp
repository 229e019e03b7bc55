/*
 * Keeps a text's layout and rebuilds it only when needed. The setters mark it stale, and both
 * measuring and drawing go through ArrangedIn, which arranges again after a change of text, style
 * or box. Readiness of the letters is tracked apart: a new style or letter set resets it, a new
 * text does not.
 */
#include "engine/ui/Text.h"

#include "engine/render/Batcher.h"

void Text::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  _stale = true;
}

TextStyle Text::Style() const {
  TextStyle style = _style;
  style.color = GetColor();
  return style;
}

void Text::SetStyle(const TextStyle& style) {
  // Handed on before the early return, so a new colour takes effect even where the old layout can
  // stay.
  SetColor(style.color);
  if (_style.LaysOutLike(style)) return;
  _style = style;
  _stale = true;
  _lettersReady.reset();
}

void Text::SetLetters(std::string_view letters) {
  if (letters == _letters) return;
  _letters = letters;
  _lettersReady.reset();
}

Vec2 Text::TextSize() { return ArrangedIn(RectOf(*this).Size()).Size(); }

void Text::Draw(Batcher& batcher, const Rect& rect, Color tint) {
  if (_text.empty() || Alpha() <= 0) return;
  ArrangedIn(rect.Size());
  if (!batcher.StaysReady(_lettersReady)) _layout.Prepare(_letters, batcher.RasterScale());
  _layout.Draw(batcher, rect, GetColor(), tint);
}

void Text::CopyStateFrom(const Component& original) {
  Graphic::CopyStateFrom(original);
  const auto& other = static_cast<const Text&>(original);
  SetText(other._text);
  SetStyle(other.Style());
  SetLetters(other._letters);
}

const TextLayout& Text::ArrangedIn(Vec2 box) {
  if (_stale || box != _box) {
    _box = box;
    _layout.Arrange(_text, _style, box);
    _stale = false;
  }
  return _layout;
}
