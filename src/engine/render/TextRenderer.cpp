/*
 * Lays out lazily: the setters only mark the layout stale, and the next Draw arranges it once,
 * however many changes came before.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/Batcher.h"
#include "engine/scene/Object.h"

void TextRenderer::SetText(std::string_view text) {
  // Accumulates, so that setting an unchanged text keeps an earlier mark.
  _stale |= text != _text;
  _text = text;
}

void TextRenderer::SetStyle(const TextStyle& style) {
  _stale |= !_style.LaysOutLike(style);
  _style = style;
}

void TextRenderer::Draw(Batcher& batcher) {
  if (std::exchange(_stale, false)) _layout.Arrange(_text, _style, _box);
  batcher.SetTransform(GetObject().ToWorld());
  _layout.Draw(batcher, Rect::Around(Vec2(0), _box), _style.color);
}
