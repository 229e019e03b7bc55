#include "engine/sdl/Typeface.h"

#include <SDL_ttf.h>
#include <glm/common.hpp>

#include "engine/render/Utf8.h"
#include "engine/sdl/Sdl.h"

namespace {

// Measures come in whole pixels, so they are taken from very large letters.
constexpr int RULER_EM = 1000;

float InEms(int pixels) { return static_cast<float>(pixels) / RULER_EM; }

// Cuts the clear margins off.
Bitmap Trimmed(const Bitmap& bitmap) {
  Vec2Int min = bitmap.size;
  Vec2Int max(0);
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      min = glm::min(min, {x, y});
      max = glm::max(max, {x + 1, y + 1});
    }
  }
  Bitmap trimmed(glm::max(max - min, 0));
  for (int y = 0; y < trimmed.size.y; ++y) {
    std::copy_n(&bitmap.At(min.x, min.y + y), trimmed.size.x, &trimmed.At(0, y));
  }
  return trimmed;
}

// A stroke is hollow where the letter is thick, so the letter is laid into its middle.
Typeface::Ink Filled(Bitmap stroke, const Typeface::Ink& letter) {
  const Vec2Int margin = (stroke.size - letter.bitmap.size) / 2;
  if (stroke.size.x < letter.bitmap.size.x || stroke.size.y < letter.bitmap.size.y) return letter;
  for (int y = 0; y < letter.bitmap.size.y; ++y) {
    for (int x = 0; x < letter.bitmap.size.x; ++x) {
      std::uint8_t& alpha = stroke.At(x + margin.x, y + margin.y).a;
      alpha = std::max(alpha, letter.bitmap.At(x, y).a);
    }
  }
  return {std::move(stroke), letter.topLeft - margin};
}

}  // namespace

class Typeface::SizedFont {
 public:
  struct Metrics {
    int left = 0;
    int top = 0;
    int advance = 0;
  };

  explicit SizedFont(const std::string& file) {
    if (TTF_Init() != 0) Sdl::Fail("start the font library");
    _font = TTF_OpenFont(file.c_str(), _em);
    if (!_font) {
      TTF_Quit();
      Sdl::Fail("open the font " + file);
    }
    TTF_SetFontHinting(_font, TTF_HINTING_NONE);
  }
  SizedFont(const SizedFont&) = delete;
  ~SizedFont() {
    TTF_CloseFont(_font);
    TTF_Quit();
  }

  void SetStyle(int em, int outline) {
    if (outline != TTF_GetFontOutline(_font)) TTF_SetFontOutline(_font, outline);
    if (em != _em) TTF_SetFontSize(_font, em);
    _em = em;
  }

  int LineSkip() const { return TTF_FontLineSkip(_font); }

  Metrics MetricsOf(char32_t letter) const {
    Metrics metrics;
    TTF_GlyphMetrics32(_font, letter, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
    return metrics;
  }

  // Measured between bars, so that no overhang at either end counts.
  int Width(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(_font, ("|" + text + "|").c_str(), &width, nullptr);
    return width;
  }

  // A letter with no width gives no surface, and has no ink.
  Bitmap Paint(char32_t letter) const {
    const Sdl::Owned<SDL_Surface> surface(TTF_RenderGlyph32_Blended(_font, letter, {255, 255, 255, 255}));
    return surface ? Trimmed(Sdl::ToBitmap(*surface)) : Bitmap();
  }

 private:
  TTF_Font* _font = nullptr;
  int _em = RULER_EM;
};

Typeface::Typeface(const std::string& file)
    : _ruler(std::make_unique<SizedFont>(file)), _brush(std::make_unique<SizedFont>(file)) {}

Typeface::~Typeface() = default;

float Typeface::LineHeight() const { return InEms(_ruler->LineSkip()); }
float Typeface::Top(char32_t letter) const { return InEms(_ruler->MetricsOf(letter).top); }
float Typeface::Advance(char32_t letter) const { return InEms(_ruler->MetricsOf(letter).advance); }

// Most fonts keep their kerning where only the shaping of a whole text finds it.
float Typeface::Kerning(char32_t left, char32_t right) const {
  const std::string first = Utf8::Encode(left);
  const std::string second = Utf8::Encode(right);
  return InEms(_ruler->Width(first + second) + _ruler->Width("") - _ruler->Width(first) -
               _ruler->Width(second));
}

Typeface::Ink Typeface::Render(char32_t letter, int emPixels, int outline) {
  _brush->SetStyle(emPixels, 0);
  const SizedFont::Metrics metrics = _brush->MetricsOf(letter);
  Ink ink{_brush->Paint(letter), {metrics.left, -metrics.top}};
  if (outline <= 0) return ink;
  _brush->SetStyle(emPixels, outline);
  return Filled(_brush->Paint(letter), ink);
}
