#include "engine/sdl/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include "engine/core/FreedBy.h"

namespace {

using Config = FreedBy<FcConfig, FcConfigDestroy>;
using Pattern = FreedBy<FcPattern, FcPatternDestroy>;

const FcChar8* Property(const Pattern& pattern, const char* name, int index = 0) {
  FcChar8* value = nullptr;
  return FcPatternGetString(pattern.get(), name, index, &value) == FcResultMatch ? value : nullptr;
}

// Some font always matches, so the family must be checked. A pattern such as ":lang=ja" asks for none.
bool IsOfFamily(const Pattern& font, const FcChar8* family) {
  for (int index = 0; family && Property(font, FC_FAMILY, index); ++index) {
    if (FcStrCmpIgnoreCase(Property(font, FC_FAMILY, index), family) == 0) return true;
  }
  return !family;
}

}  // namespace

std::optional<std::string> FindFontFile(const std::string& pattern) {
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
  // The library never frees its default configuration.
  const Config config(FcInitLoadConfigAndFonts());
  if (!wanted || !config) return std::nullopt;
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const Pattern font(FcFontMatch(config.get(), wanted.get(), &result));
  const FcChar8* file = font ? Property(font, FC_FILE) : nullptr;
  if (!file || !IsOfFamily(font, Property(wanted, FC_FAMILY))) return std::nullopt;
  return reinterpret_cast<const char*>(file);
}
