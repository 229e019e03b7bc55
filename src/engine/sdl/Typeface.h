#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

// An open font file. Measures are in ems.
class Typeface {
 public:
  // A letter's coverage, in the alpha of a bitmap whose corner counts from the pen, y down.
  struct Ink {
    Bitmap bitmap;
    Vec2Int topLeft{0};
  };

  // Throws when the file is no font.
  explicit Typeface(const std::string& file);
  ~Typeface();

  float LineHeight() const;
  // How far the letter rises above the baseline.
  float Top(char32_t letter) const;
  float Advance(char32_t letter) const;
  float Kerning(char32_t left, char32_t right) const;

  // The letter, grown by `outline` pixels all round.
  Ink Render(char32_t letter, int emPixels, int outline);

 private:
  class SizedFont;

  std::unique_ptr<SizedFont> _ruler;
  std::unique_ptr<SizedFont> _brush;
};
