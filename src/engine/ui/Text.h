#pragma once

#include <string>

#include "engine/render/Atlas.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

// A text in its rectangle. Its colour is that of the letters; the alpha fades outline and shadow too.
class Text : public Graphic {
 public:
  explicit Text(const TextStyle& style = {}, std::string_view text = {}) : _text(text) { SetStyle(style); }

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);

  // The style's colour is the graphic's, so that setting either sets the other.
  TextStyle Style() const;
  void SetStyle(const TextStyle& style);

  // For a text that changes while it is shown, such as a counter: every letter that it may come to show.
  // They are made ready when it is first drawn, so that a change later draws no letter anew.
  void SetLetters(std::string_view letters);

  // What the text takes up in its present rectangle.
  Vec2 TextSize();

  void Draw(Batcher& batcher, const Rect& rect, Color tint) override;

 protected:
  void CopyStateFrom(const Component& original) override;

 private:
  const TextLayout& ArrangedIn(Vec2 box);

  std::string _text;
  // Its colour is never read: the graphic's is the text's.
  TextStyle _style;
  TextLayout _layout;
  Vec2 _box{0};
  bool _stale = true;
  std::string _letters;
  // What the letters are ready for.
  ArtReadiness _lettersReady;
};
