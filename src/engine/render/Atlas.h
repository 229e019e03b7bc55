#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"

// Where a picture lies in the atlas. It holds while its generation is the atlas's.
struct AtlasRegion {
  int generation = 0;
  int page = 0;
  Vec2Int size{0};
  Vec2 topLeft{0};
  Vec2 bottomRight{0};

  // The texture coordinates of a point from (0, 0), the bottom left, to (1, 1).
  Vec2 At(Vec2 point) const {
    return {Lerp(topLeft.x, bottomRight.x, point.x), Lerp(bottomRight.y, topLeft.y, point.y)};
  }
};

// What art was last made ready for ahead of its drawing: a raster scale and the atlas's generation.
using ArtReadiness = std::optional<std::pair<float, int>>;

// Packs sprites and glyphs of every size into shared texture pages, so that a whole frame is as a rule one
// draw call. It keeps no pixels: the display takes each picture as an upload.
//
// Pages start half as high as they are wide, which holds a frame at a phone's size, and are made square once
// one frame's pictures no longer fit on one page. A page's texture is the largest memory a frame has.
class Atlas {
 public:
  static constexpr int PAGE_WIDTH = 2048;
  static constexpr int MAX_PICTURE_SIZE = 1000;
  // Every page is white here, so that fills and lines join whatever batch is open. The point lies in the
  // white square whatever the page's height.
  static constexpr Vec2 WHITE_TEXEL{2.0f / PAGE_WIDTH};

  struct Upload {
    int page = 0;
    Vec2Int position{0};
    Bitmap bitmap;
  };

  Atlas() { Clear(); }

  AtlasRegion Add(const Bitmap& picture);
  bool Holds(const AtlasRegion& region) const { return region.generation == _generation; }
  // Changes whenever every region so far is dropped.
  int Generation() const { return _generation; }
  int PageCount() const { return static_cast<int>(_pages.size()); }
  Vec2Int PageSize() const { return {PAGE_WIDTH, _pageHeight}; }
  std::vector<Upload> TakeUploads();

  // Starts afresh if pictures of earlier frames have made it spill onto another page, and with square pages
  // if the first frame after the last start needed more than one.
  void BeginFrame();
  void EndFrame();
  void Clear();

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };
  using Page = std::vector<Shelf>;

  std::optional<Vec2Int> Place(Page& page, Vec2Int size) const;
  void OpenPage();

  std::vector<Page> _pages;
  std::vector<Upload> _uploads;
  int _generation = 0;
  int _pageHeight = PAGE_WIDTH / 2;
  // What the first frame after the last clearing took up; 0 until that frame has ended.
  int _pagesNeeded = 0;
};
