#include "engine/render/Font.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/core/PerRun.h"
#include "engine/sdl/FontFinder.h"
#include "engine/sdl/Typeface.h"

namespace {

// Glyphs are drawn this many times too large and averaged down, for sizes and outlines between whole pixels.
constexpr int OVERSAMPLING = 3;
// Larger letters are rasterised at this size and stretched, so that a glyph stays well inside the atlas's
// largest picture.
constexpr float MAX_EM_PIXELS = 320;

int FloorDivide(int value) { return RoundToInt(std::floor(static_cast<float>(value) / OVERSAMPLING)); }

// The pixel grid stays on the pen and the baseline, and a clear pixel is left all round.
Typeface::Ink AveragedDown(const Typeface::Ink& ink) {
  const Vec2Int far = ink.topLeft + ink.bitmap.size;
  const Vec2Int first(FloorDivide(ink.topLeft.x) - 1, FloorDivide(ink.topLeft.y) - 1);
  const Vec2Int last(FloorDivide(far.x - 1) + 1, FloorDivide(far.y - 1) + 1);
  const Vec2Int offset = ink.topLeft - first * OVERSAMPLING;
  Bitmap small(last - first + 1);
  std::vector<int> sums(small.pixels.size());
  for (int y = 0; y < ink.bitmap.size.y; ++y) {
    for (int x = 0; x < ink.bitmap.size.x; ++x) {
      const Vec2Int at = (offset + Vec2Int(x, y)) / OVERSAMPLING;
      sums[at.y * small.size.x + at.x] += ink.bitmap.At(x, y).a;
    }
  }
  std::ranges::transform(sums, small.pixels.begin(), [](int sum) {
    return Pixel{255, 255, 255, static_cast<std::uint8_t>(sum / (OVERSAMPLING * OVERSAMPLING))};
  });
  return {std::move(small), first};
}

// Looks in the cache, and fills it when it has no answer.
template <class Key, class Measure>
float Cached(std::map<Key, float>& cache, const Key& key, Measure measure) {
  const auto entry = cache.find(key);
  return entry != cache.end() ? entry->second : cache[key] = measure();
}

}  // namespace

struct Font::Face {
  explicit Face(const std::string& file) : typeface(file), capHeight(typeface.Top(U'H')) {}

  Typeface typeface;
  float capHeight;
  std::map<char32_t, float> advances;
  std::map<std::pair<char32_t, char32_t>, float> kernings;
  // By letter, em and outline, in oversampled pixels.
  std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
};

struct Font::Library {
  Face& Open(std::string_view name) {
    if (const auto face = faces.find(name); face != faces.end()) return face->second;
    const std::optional<std::string> file = FindFontFile(std::string(name));
    if (!file) throw std::runtime_error(fmt::format("The font \"{}\" is not installed.", name));
    return faces.emplace(name, *file).first->second;
  }

  bool IsInstalled(std::string_view name) {
    if (faces.contains(name)) return true;
    if (const auto known = installed.find(name); known != installed.end()) return known->second;
    return installed.emplace(name, FindFontFile(std::string(name)).has_value()).first->second;
  }

  std::map<std::string, Face, std::less<>> faces;
  // Asking the system takes milliseconds, and every text of a screen may ask.
  std::map<std::string, bool, std::less<>> installed;
};

Font::Font(std::string_view name) : _face(&PerRun<Library>().Open(name)) {}

bool Font::IsInstalled(std::string_view name) { return PerRun<Library>().IsInstalled(name); }

Font::Face& Font::GetFace() const { return _face ? *_face : PerRun<Library>().Open(DEFAULT_NAME); }

float Font::LineHeight() const { return GetFace().typeface.LineHeight(); }
float Font::CapHeight() const { return GetFace().capHeight; }

float Font::Advance(char32_t letter) const {
  Face& face = GetFace();
  return Cached(face.advances, letter, [&] { return face.typeface.Advance(letter); });
}

float Font::Kerning(char32_t left, char32_t right) const {
  Face& face = GetFace();
  return Cached(face.kernings, {left, right}, [&] { return face.typeface.Kerning(left, right); });
}

Font::Glyph Font::Rasterised(char32_t letter, float emPixels, float outline) const {
  const float stretch = std::max(1.0f, emPixels / MAX_EM_PIXELS);
  const int em = std::max(1, RoundToInt(emPixels / stretch * OVERSAMPLING));
  const int rim = RoundToInt(outline / stretch * OVERSAMPLING);
  Face& face = GetFace();
  Glyph& glyph = face.glyphs[{letter, em, rim}];
  if (Atlas& atlas = PerRun<Atlas>(); !atlas.Holds(glyph.region)) {
    const auto [bitmap, corner] = AveragedDown(face.typeface.Render(letter, em, rim));
    glyph.region = atlas.Add(bitmap);
    glyph.box = {Vec2(corner.x, -corner.y - bitmap.size.y), Vec2(corner.x + bitmap.size.x, -corner.y)};
  }
  return {glyph.region, {glyph.box.min * stretch, glyph.box.max * stretch}};
}
