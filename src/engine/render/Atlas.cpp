/*
 * Packs bitmaps, each with a one-pixel rim, onto shelves in numbered pages, and queues every
 * placement as an upload until TakeUploads empties the queue. EndFrame notes how many pages the
 * first frame after a clearing took, and BeginFrame compares the present count with it to decide
 * whether to start again. Clearing raises the generation, which is how regions handed out earlier
 * are told to be stale.
 */
#include "engine/render/Atlas.h"

#include <stdexcept>
#include <utility>

namespace {

constexpr int WHITE_SIZE = 4;
constexpr int SHELF_STEP = 8;
// A fresh page holds the white square's shelf and then any picture, with its rim, on a shelf of its own.
static_assert(SHELF_STEP + (Atlas::MAX_PICTURE_SIZE + 2 + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP <=
              Atlas::PAGE_WIDTH / 2);

}  // namespace

AtlasRegion Atlas::Add(const Bitmap& picture) {
  if (std::max(picture.size.x, picture.size.y) > MAX_PICTURE_SIZE) {
    throw std::length_error("A picture is too large for the atlas.");
  }
  // The rim keeps filtering from reaching into the neighbours.
  Bitmap padded = picture.Extruded();
  // The first page with room wins. The search ends, because a newly opened page takes any picture
  // that passed the size check.
  for (int page = 0;; ++page) {
    if (page == PageCount()) OpenPage();
    const std::optional<Vec2Int> position = Place(_pages[page], padded.size);
    if (!position) continue;
    _uploads.push_back({page, *position, std::move(padded)});
    // Skips the rim, so that the region covers only the picture itself.
    const Vec2 corner = *position + 1;
    const Vec2 pageSize(PageSize());
    return {_generation, page, picture.size, corner / pageSize, (corner + Vec2(picture.size)) / pageSize};
  }
}

std::vector<Atlas::Upload> Atlas::TakeUploads() { return std::exchange(_uploads, {}); }

void Atlas::EndFrame() {
  if (_pagesNeeded == 0) _pagesNeeded = PageCount();
}

void Atlas::BeginFrame() {
  if (_pagesNeeded > 1 && _pageHeight < PAGE_WIDTH) {
    _pageHeight = PAGE_WIDTH;
    Clear();
  } else if (_pagesNeeded != 0 && PageCount() > _pagesNeeded) {
    Clear();
  }
}

void Atlas::Clear() {
  _pages.clear();
  _uploads.clear();
  _pagesNeeded = 0;
  ++_generation;
  OpenPage();
}

std::optional<Vec2Int> Atlas::Place(Page& page, Vec2Int size) const {
  // A height of 21 rounds up to 24, and the picture may then share an open shelf from 24 to 36
  // high, which limits the wasted space.
  const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
  auto shelf = std::ranges::find_if(page, [&](const Shelf& open) {
    return open.height >= height && open.height <= height * 3 / 2 && open.used + size.x <= PAGE_WIDTH;
  });
  if (shelf == page.end()) {
    // The page is never empty here, since OpenPage gives it the white square's shelf.
    const int top = page.back().top + page.back().height;
    if (top + height > _pageHeight) return std::nullopt;
    shelf = page.insert(page.end(), {.top = top, .height = height});
  }
  return Vec2Int(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
}

void Atlas::OpenPage() {
  // The upload takes its page number from the count before the page is added, so this comes first.
  _uploads.push_back({PageCount(), Vec2Int(0), Bitmap(Vec2Int(WHITE_SIZE), Pixel::Of(Color::WHITE))});
  _pages.push_back({{.height = SHELF_STEP, .used = WHITE_SIZE}});
}
