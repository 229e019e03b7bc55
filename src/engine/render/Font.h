#pragma once

#include <string>
#include <string_view>

#include "engine/render/Atlas.h"

// An installed typeface: one pointer, free to copy and good until the run ends. Measures are in ems.
class Font {
 public:
  static constexpr std::string_view DEFAULT_NAME = "Quicksand:bold";

  struct Glyph {
    AtlasRegion region;
    // In pixels from the pen on the baseline, y up.
    Rect box;
  };

  // The default font, opened on first use.
  Font() = default;
  // A fontconfig pattern, such as "Noto Sans:bold". Throws when that family is not installed.
  explicit Font(std::string_view name);
  // The system is asked once a run for each name.
  static bool IsInstalled(std::string_view name);

  bool operator==(const Font&) const = default;

  float LineHeight() const;
  float CapHeight() const;
  float Advance(char32_t letter) const;
  float Kerning(char32_t left, char32_t right) const;

  // White, with `outline` pixels added all round. It is put in the atlas on first use.
  Glyph Rasterised(char32_t letter, float emPixels, float outline) const;

 private:
  struct Face;
  struct Library;

  Face& GetFace() const;

  Face* _face = nullptr;
};
