/*
 * Resolves sprites to shared art that lives for the run, and puts that art in the atlas when a
 * size is first asked for. A drawing is read and recoloured once for each name and list of swaps;
 * a bitmap gets an entry of its own every time. Sprites with the same art pointer are equal.
 */
#include "engine/render/Sprite.h"

#include <fmt/core.h>

#include <list>
#include <map>

#include "engine/assets/AssetFiles.h"
#include "engine/core/PerRun.h"
#include "engine/render/Atlas.h"
#include "engine/render/Svg.h"

struct Sprite::Art {
  Vec2 size{0};
  SliceBorders borders;
  std::vector<AtlasRegion> regions;
  std::string name;
  // One or the other.
  std::optional<Svg> drawing;
  Bitmap bitmap;
};

// Sprites point straight at these entries. Both containers leave their elements where they are as
// they grow, which a vector would not.
struct Sprite::Library {
  std::map<std::string, Art, std::less<>> drawings;
  std::list<Art> bitmaps;
};

Sprite::Sprite(std::string_view name, const std::vector<ColorSwap>& swaps) {
  std::string key(name);
  // Swapping 0xff0000 for 0x00ff00 adds " ff0000>ff00" to the name. The same swaps in another
  // order make another entry.
  for (const ColorSwap& swap : swaps) key += fmt::format(" {:x}>{:x}", swap.from, swap.to);
  auto& drawings = PerRun<Library>().drawings;
  auto entry = drawings.find(key);
  if (entry == drawings.end()) {
    // Nothing is stored until the file has been read and parsed, so a failure leaves no half-made
    // entry behind.
    const Svg svg =
        Svg(std::string(name), AssetFiles::Read(fmt::format("art/{}.svg", name))).Recolored(swaps);
    Art art{.size = svg.Size(), .borders = svg.Borders(), .name = std::string(name), .drawing = svg};
    entry = drawings.emplace(key, std::move(art)).first;
  }
  _art = &entry->second;
}

Sprite Sprite::FromBitmap(std::string name, Bitmap bitmap) {
  Sprite sprite;
  // Members are initialised in order, so the size is read before the bitmap is moved away.
  sprite._art = &PerRun<Library>().bitmaps.emplace_back(
      Art{.size = bitmap.size, .name = std::move(name), .bitmap = std::move(bitmap)});
  return sprite;
}

const std::string& Sprite::Name() const {
  static const std::string NONE;
  return _art ? _art->name : NONE;
}

Vec2 Sprite::Size() const { return _art ? _art->size : Vec2(0); }
SliceBorders Sprite::Borders() const { return _art ? _art->borders : SliceBorders(); }

bool Sprite::IsSliced() const {
  const SliceBorders borders = Borders();
  return borders.left + borders.top + borders.right + borders.bottom > 0;
}

// Needs a sprite that has art. Once the atlas no longer holds the first region, all of them are
// forgotten and made again as they are asked for.
AtlasRegion Sprite::Region(Vec2Int pixels) const {
  Atlas& atlas = PerRun<Atlas>();
  std::vector<AtlasRegion>& regions = _art->regions;
  if (!regions.empty() && !atlas.Holds(regions.front())) regions.clear();
  for (const AtlasRegion& region : regions) {
    if (region.size == pixels || !_art->drawing) return region;
  }
  return regions.emplace_back(atlas.Add(_art->drawing ? _art->drawing->Rasterise(pixels) : _art->bitmap));
}
