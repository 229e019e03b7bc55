#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

class Batcher;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  Font font;
  // The em, in local units.
  float size = 48;
  // Above 0, a text that overflows its box shrinks, down to this size.
  float minSize = 0;
  Color color;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = false;
  float lineSpacing = 1;
  // Ems added all round each letter, for type that is heavier than the font comes.
  float weight = 0;
  // The outline's width and the shadow's drop are in ems, so they shrink with the text.
  float outline = 0;
  Color outlineColor = Color::BLACK;
  float shadow = 0;
  Color shadowColor = Color::BLACK;

  bool operator==(const TextStyle&) const = default;
  // Whether the two differ in the letters' colour at most, which plays no part in a layout.
  bool LaysOutLike(const TextStyle& other) const;
};

// The pictures that `<sprite=N>` in a text stands for.
void SetInlineSprites(std::vector<Sprite> sprites);

// A UTF-8 text broken into lines and placed in a box. Arranging needs no display, and reuses its memory. The
// letters' colour is not the layout's but given to each drawing, so that a change of colour arranges nothing.
class TextLayout {
 public:
  // A side of the box that is 0 sets no limit.
  void Arrange(std::string_view text, const TextStyle& style, Vec2 box = Vec2(0));

  // What the text takes up, which may be more than its box.
  Vec2 Size() const;
  float FontSize() const { return _fontSize; }
  int LineCount() const { return static_cast<int>(_lines.size()); }

  // Aligns it in the rectangle. The colour's alpha fades the outline, the shadow and inline sprites too; the
  // tint multiplies every colour, and inline sprites take only its alpha.
  void Draw(Batcher& batcher, const Rect& rect, Color color, Color tint = {}) const;

  // For a text that changes while it is shown, such as a counter: measures these letters and every pair of
  // them, and puts them in the atlas at that raster scale, so that no later text of them needs anything new.
  // From then on letters are drawn from steady sizes, the style's and its halves down to its least, and
  // scaled down from the nearest when the text shrinks, since the size that a text shrinks to depends on the
  // text. Given no letters, it goes back to drawing letters at the size the text takes.
  void Prepare(std::string_view letters, float rasterScale);

 private:
  // A letter or an inline sprite. Here and in a line, measures are in ems.
  struct Item {
    char32_t letter = 0;
    Sprite sprite;
    float kerning = 0;
    float advance = 0;
  };

  struct Line {
    int begin = 0;
    int end = 0;
    float width = 0;
  };

  // One of the shadow, the outline and the face, which are drawn in that order.
  struct Coat {
    Color color;
    float outline = 0;
    float drop = 0;
    float spriteAlpha = 0;
  };

  void Parse(std::string_view text);
  void AppendLetter(char32_t letter);
  void Shrink(Vec2 box);
  // Breaks the lines for that size, and tells whether they fit with every word whole.
  bool TrySize(float size, Vec2 box);
  int LineEnd(int begin, float maxWidth, bool& splitWord) const;
  void AddLine(int begin, int end);
  bool IsAt(int index, char32_t letter) const;

  Vec2 LineOrigin(int index, const Rect& rect) const;
  void DrawCoat(Batcher& batcher, const Rect& rect, const Coat& coat) const;
  void DrawLetter(Batcher& batcher, char32_t letter, Vec2 pen, const Coat& coat) const;
  // The size that letters are rasterised at.
  float RasterSize() const;
  // The letter at `size`, its outline in ems.
  Font::Glyph Rasterised(char32_t letter, float outline, float size, float rasterScale) const;
  void DrawInline(Batcher& batcher, const Item& item, Vec2 pen, float alpha) const;

  // Its colour is never read.
  TextStyle _style;
  std::vector<Item> _items;
  std::vector<Line> _lines;
  float _fontSize = 0;
  bool _hasSteadySizes = false;
};
