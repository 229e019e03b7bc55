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
  _style = style;
  SetColor(style.color);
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
  _layout.Draw(batcher, rect, tint.WithAlpha(tint.a * Alpha()));
}

void Text::CopyStateFrom(const Component& original) {
  Graphic::CopyStateFrom(original);
  const auto& other = static_cast<const Text&>(original);
  SetText(other._text);
  SetStyle(other.Style());
  SetLetters(other._letters);
}

const TextLayout& Text::ArrangedIn(Vec2 box) {
  const Color letters = GetColor().WithAlpha(1);
  if (_stale || box != _box || letters != _style.color) {
    _style.color = letters;
    _box = box;
    _layout.Arrange(_text, _style, box);
    _stale = false;
  }
  return _layout;
}
