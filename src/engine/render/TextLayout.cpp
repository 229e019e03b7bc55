#include "engine/render/TextLayout.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <stdexcept>

#include "engine/core/PerRun.h"
#include "engine/render/Batcher.h"
#include "engine/render/Utf8.h"

namespace {

constexpr float INLINE_HEIGHT = 1.1f;
constexpr int SHRINK_STEPS = 8;
// A text that changes, such as a count, grows by a letter now and then; room for a few more than it has keeps
// that from allocating in the frame where it happens.
constexpr std::size_t SPARE_ITEMS = 8;
// A text must fit a box that was made from its own size, whatever the rounding.
constexpr float FIT_TOLERANCE = 1.0001f;
// The side, in ems, of a square round the pen that holds any letter with its outline: enough to tell whether
// it is in sight.
constexpr float LETTER_BOX = 4;

struct InlineSprites {
  std::vector<Sprite> all;
};

// Takes `<sprite=N>` off the front of the text. A tag that names no sprite stays, to be shown as letters.
Sprite TakeSpriteTag(std::string_view& text) {
  constexpr std::string_view OPENING = "<sprite=";
  if (!text.starts_with(OPENING)) return {};
  const auto& sprites = PerRun<InlineSprites>().all;
  const char* end = text.data() + text.size();
  std::size_t index = sprites.size();
  const char* closing = std::from_chars(text.data() + OPENING.size(), end, index).ptr;
  if (closing == end || *closing != '>' || index >= sprites.size() || !sprites[index]) return {};
  text = {closing + 1, end};
  return sprites[index];
}

float LimitOf(float side) { return side > 0 ? side * FIT_TOLERANCE : std::numeric_limits<float>::infinity(); }

// How much of the spare room lies before the text: none, half or all.
template <class Align>
float ShareOf(Align align) {
  return static_cast<float>(align) / 2;
}

}  // namespace

bool TextStyle::LaysOutLike(const TextStyle& other) const {
  TextStyle recoloured = other;
  recoloured.color = color;
  return recoloured == *this;
}

void SetInlineSprites(std::vector<Sprite> sprites) { PerRun<InlineSprites>().all = std::move(sprites); }

void TextLayout::Arrange(std::string_view text, const TextStyle& style, Vec2 box) {
  // The sizes that letters are drawn from are found by halving this one, which never ends at 0 or below.
  if (!(style.size > 0))
    throw std::invalid_argument(fmt::format("A text's size must be above 0, not {}.", style.size));
  _style = style;
  Parse(text);
  if (!TrySize(style.size, box) && style.minSize > 0 && style.minSize < style.size) Shrink(box);
}

Vec2 TextLayout::Size() const {
  if (_lines.empty()) return Vec2(0);
  const float width = std::ranges::max(_lines, {}, &Line::width).width;
  const float lines = 1 + static_cast<float>(LineCount() - 1) * _style.lineSpacing;
  return Vec2(width, lines * _style.font.LineHeight()) * _fontSize;
}

void TextLayout::Parse(std::string_view text) {
  _items.clear();
  if (_items.capacity() < text.size()) _items.reserve(text.size() + SPARE_ITEMS);
  while (!text.empty()) {
    if (const Sprite sprite = TakeSpriteTag(text)) {
      _items.push_back({.sprite = sprite, .advance = INLINE_HEIGHT * sprite.Size().x / sprite.Size().y});
    } else {
      AppendLetter(Utf8::Take(text));
    }
  }
}

void TextLayout::AppendLetter(char32_t letter) {
  if (letter == U'\n') return _items.push_back({.letter = letter});
  if (letter == U'\t') letter = U' ';
  if (letter < U' ') return;
  const char32_t previous = _items.empty() ? 0 : _items.back().letter;
  _items.push_back({.letter = letter,
                    .kerning = previous > U' ' && letter > U' ' ? _style.font.Kerning(previous, letter) : 0,
                    .advance = _style.font.Advance(letter) + _style.weight});
}

void TextLayout::Shrink(Vec2 box) {
  float fitting = _style.minSize;
  float overflowing = _style.size;
  for (int step = 0; step < SHRINK_STEPS; ++step) {
    const float size = (fitting + overflowing) / 2;
    (TrySize(size, box) ? fitting : overflowing) = size;
  }
  TrySize(fitting, box);
}

bool TextLayout::TrySize(float size, Vec2 box) {
  _fontSize = size;
  _lines.clear();
  bool splitWord = false;
  for (int begin = 0; begin < std::ssize(_items);) {
    const int end = LineEnd(begin, LimitOf(_style.wrap ? box.x : 0) / size, splitWord);
    AddLine(begin, end);
    begin = IsAt(end, U'\n') ? end + 1 : end;
  }
  return !splitWord && Size().x <= LimitOf(box.x) && Size().y <= LimitOf(box.y);
}

// Spaces hang over the edge, so a wrapped line ends where the next word begins.
int TextLayout::LineEnd(int begin, float maxWidth, bool& splitWord) const {
  int wordBegin = begin;
  float width = 0;
  int index = begin;
  for (; index < std::ssize(_items) && !IsAt(index, U'\n'); ++index) {
    width += _items[index].kerning + _items[index].advance;
    if (IsAt(index, U' ')) {
      wordBegin = index + 1;
    } else if (width > maxWidth && index > begin) {
      splitWord |= wordBegin == begin;
      return wordBegin == begin ? index : wordBegin;
    }
  }
  return index;
}

void TextLayout::AddLine(int begin, int end) {
  while (end > begin && IsAt(end - 1, U' ')) --end;
  float width = 0;
  for (int index = begin; index < end; ++index) width += _items[index].kerning + _items[index].advance;
  _lines.push_back({begin, end, width});
}

bool TextLayout::IsAt(int index, char32_t letter) const {
  return index < std::ssize(_items) && _items[index].letter == letter;
}

void TextLayout::Draw(Batcher& batcher, const Rect& rect, Color color, Color tint) const {
  tint.a *= color.a;
  if (_lines.empty() || tint.a <= 0) return;
  const float outline = _style.weight + _style.outline;
  if (_style.shadow != 0) DrawCoat(batcher, rect, {_style.shadowColor * tint, outline, _style.shadow});
  if (_style.outline > 0) DrawCoat(batcher, rect, {_style.outlineColor * tint, outline});
  DrawCoat(batcher, rect,
           {.color = color.WithAlpha(1) * tint, .outline = _style.weight, .spriteAlpha = tint.a});
}

// Capitals are centred in their line, which is what looks level on a button.
Vec2 TextLayout::LineOrigin(int index, const Rect& rect) const {
  const float height = _style.font.LineHeight() * _fontSize;
  const float top = rect.max.y - (rect.Size().y - Size().y) * ShareOf(_style.verticalAlign);
  const float middle = top - height * (0.5f + static_cast<float>(index) * _style.lineSpacing);
  return {rect.min.x + (rect.Size().x - _lines[index].width * _fontSize) * ShareOf(_style.align),
          middle - _style.font.CapHeight() * _fontSize / 2};
}

void TextLayout::DrawCoat(Batcher& batcher, const Rect& rect, const Coat& coat) const {
  for (int line = 0; line < LineCount(); ++line) {
    Vec2 pen = LineOrigin(line, rect) - Vec2(0, coat.drop * _fontSize);
    for (int index = _lines[line].begin; index < _lines[line].end; ++index) {
      const Item& item = _items[index];
      pen.x += item.kerning * _fontSize;
      if (item.sprite) DrawInline(batcher, item, pen, coat.spriteAlpha);
      if (item.letter > U' ') DrawLetter(batcher, item.letter, pen, coat);
      pen.x += item.advance * _fontSize;
    }
  }
}

void TextLayout::Prepare(std::string_view letters, float rasterScale) {
  _hasSteadySizes = !letters.empty();
  for (std::string_view rest = letters; !rest.empty();) {
    const char32_t letter = Utf8::Take(rest);
    _style.font.Advance(letter);
    for (std::string_view others = letters; !others.empty();) _style.font.Kerning(letter, Utf8::Take(others));
    // At every size it may be drawn from, with the outlines of the face and of the outline and shadow.
    for (float size = _style.size; size == _style.size || (_style.minSize > 0 && size >= _style.minSize);
         size /= 2) {
      for (const float outline : {_style.weight, _style.weight + _style.outline}) {
        Rasterised(letter, outline, size, rasterScale);
      }
    }
  }
}

float TextLayout::RasterSize() const {
  if (!_hasSteadySizes) return _fontSize;
  float size = _style.size;
  while (size / 2 >= _fontSize) size /= 2;
  return size;
}

void TextLayout::DrawLetter(Batcher& batcher, char32_t letter, Vec2 pen, const Coat& coat) const {
  if (coat.color.a <= 0 || !batcher.IsVisible(Rect::Around(pen, Vec2(LETTER_BOX * _fontSize)))) return;
  const float scale = batcher.RasterScale();
  const float size = RasterSize();
  const auto [region, box] = Rasterised(letter, coat.outline, size, scale);
  const float shrink = _fontSize / size;
  batcher.DrawGlyph(region, pen, {box.min / scale * shrink, box.max / scale * shrink}, Pixel::Of(coat.color));
}

Font::Glyph TextLayout::Rasterised(char32_t letter, float outline, float size, float rasterScale) const {
  return _style.font.Rasterised(letter, size * rasterScale, outline * size * rasterScale);
}

void TextLayout::DrawInline(Batcher& batcher, const Item& item, Vec2 pen, float alpha) const {
  const Vec2 center = pen + Vec2(item.advance, _style.font.CapHeight()) * _fontSize / 2.0f;
  const Rect rect = Rect::Around(center, Vec2(item.advance, INLINE_HEIGHT) * _fontSize);
  batcher.DrawSprite(item.sprite, rect, Color::WHITE.WithAlpha(alpha));
}
