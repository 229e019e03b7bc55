/*
 * Turns sprites, glyphs, fills and meshes into vertices and indices in output pixels. Drawing
 * calls project their corners, drop what lies outside the current clip, fetch an atlas region and
 * write through Extend, which opens a new batch when the page or clip changes. A frame starts with
 * Begin, then SetView and SetTransform, which settle the scales that later drawing relies on. Keep
 * and Resume carry the start of one frame into the next by restoring counts over buffers that were
 * left in place, and Overwrite redraws a span inside them.
 */
#include "engine/render/Batcher.h"

#include <glm/common.hpp>

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/core/PerRun.h"
#include "engine/render/Screen.h"

namespace {

// Art is stretched up to this much before the next larger size is taken.
constexpr float MAX_STRETCH = 1.2f;
constexpr float MIN_RASTER_FACTOR = 1 / 16.0f;
constexpr float MAX_RASTER_FACTOR = 4;

// This runs for every sprite, and moving the exponent on is far quicker than a logarithm.
float NextPowerOfTwo(float value) {
  constexpr std::uint32_t EXPONENT = 0x7f800000;
  // Masking leaves the power of two at or below the value, and doubling gives the one above: 0.75
  // becomes 1, and 1 itself becomes 2.
  return 2 * std::bit_cast<float>(std::bit_cast<std::uint32_t>(value) & EXPONENT);
}

bool IsNear(float value, float target) { return std::abs(value - target) <= target * 1e-3f; }

float LargerRatio(Vec2 size, Vec2 unit) {
  return std::max(std::abs(size.x) / unit.x, std::abs(size.y) / unit.y);
}

// The four lines that cut one axis into its three slices.
std::array<float, 4> Cuts(float min, float max, float lowBorder, float highBorder) {
  return {min, min + lowBorder, max - highBorder, max};
}

}  // namespace

void Batcher::Begin(Color background) {
  ++_frame;
  _background = background;
  Discard();
  // The clip stack has to be filled before SetView, which reads the screen's height from its first
  // entry.
  _clips.assign(1, Screen::Bounds());
  SetView({}, 1);
}

void Batcher::SetView(const Affine& toScreen, float restScale) {
  // Flips y, since the output counts down from the top: on a screen 800 high, y 0 lands at 800 and
  // y 800 at 0.
  _view = Affine{.y = {0, -1}, .origin = {0, _clips.front().max.y}} * toScreen;
  _restScale = restScale;
  SetTransform({});
}

void Batcher::SetTransform(const Affine& toView) {
  _toOutput = _view * toView;
  // The longer of the two projected axes counts, so art stretched unevenly is rasterised finely
  // enough for its larger direction.
  _pixelScale = std::sqrt(std::max(glm::dot(_toOutput.x, _toOutput.x), glm::dot(_toOutput.y, _toOutput.y)));
  _rasterScale = RasterScaleFor(_pixelScale);
  // Snapping needs an upright, unmirrored transform at the raster scale. During rotation or
  // zooming, rounding to whole pixels would make the art jitter.
  _snaps = IsNear(_toOutput.x.x, _rasterScale) && IsNear(-_toOutput.y.y, _rasterScale) && _toOutput.x.y == 0;
}

void Batcher::PushClip(const Rect& rect) {
  const Rect bounds = BoundsOf(Project(rect));
  const Vec2 min = glm::max(glm::round(bounds.min), _clips.back().min);
  const Vec2 max = glm::min(glm::round(bounds.max), _clips.back().max);
  // Clips that do not meet give an empty rectangle here instead of one turned inside out.
  _clips.push_back({min, glm::max(min, max)});
}

void Batcher::PopClip() {
  // The screen's own clip stays, as other methods read the first and last entries without
  // checking.
  if (_clips.size() > 1) _clips.pop_back();
}

void Batcher::DrawSprite(Sprite sprite, const Rect& rect, Color tint, const Rect& part) {
  if (!sprite || tint.a <= 0) return;
  const Rect whole = _snaps ? Snapped(rect) : rect;
  const Quad quad = Project({whole.min + whole.Size() * part.min, whole.min + whole.Size() * part.max});
  // Tested before the region is fetched, so that a hidden sprite asks for no room in the atlas.
  if (!IsVisible(quad)) return;
  const AtlasRegion region = RegionFor(sprite, rect.Size());
  const Pixel color = Pixel::Of(tint);
  AddQuad(region.page, quad, region.At(part.min), region.At(part.max), color, color);
}

void Batcher::DrawSliced(Sprite sprite, const Rect& rect, Color tint, float borderScale) {
  if (!sprite.IsSliced()) return DrawSprite(sprite, rect, tint);
  if (tint.a <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0 || !IsVisible(rect)) return;
  const auto [left, top, right, bottom] = sprite.Borders();
  const Vec2 size = sprite.Size();
  // The raster size follows the border scale and not the rectangle, so a panel that changes its
  // size keeps using the same picture.
  const AtlasRegion region = RegionFor(sprite, size * borderScale);
  const Rect whole = _snaps ? Snapped(rect) : rect;
  // Both axes shrink together, which keeps round corners round.
  const float scale =
      std::min({borderScale, whole.Size().x / (left + right), whole.Size().y / (top + bottom)});
  // Borders of 10 and 10 in a rectangle 10 wide bring the scale down to 0.5, and the middle column
  // is left with no width.
  const auto x = Cuts(whole.min.x, whole.max.x, left * scale, right * scale);
  const auto y = Cuts(whole.min.y, whole.max.y, bottom * scale, top * scale);
  const auto u = Cuts(0, 1, left / size.x, right / size.x);
  const auto v = Cuts(0, 1, bottom / size.y, top / size.y);
  const Pixel color = Pixel::Of(tint);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      AddQuad(region.page, Project({{x[column], y[row]}, {x[column + 1], y[row + 1]}}),
              region.At({u[column], v[row]}), region.At({u[column + 1], v[row + 1]}), color, color);
    }
  }
}

void Batcher::DrawMesh(Sprite sprite, Vec2 size, std::span<const Vertex> vertices,
                       std::span<const int> indices) {
  if (sprite) AddMesh(RegionFor(sprite, size), vertices, indices);
}

bool Batcher::StaysReady(ArtReadiness& readiness) const {
  const std::pair now(_rasterScale, PerRun<Atlas>().Generation());
  // An empty readiness equals no pair, so the first call gives false and records the present
  // state.
  return std::exchange(readiness, now) == now;
}

// Raster scales are powers of two apart.
bool Batcher::Prepare(Sprite sprite, const Rect& rect, float smallest, float largest) const {
  // The rest scale must be positive, or the loop below would halve a scale of zero for ever.
  if (!sprite || _restScale <= 0 || !IsVisible(Project({rect.min * largest, rect.max * largest})))
    return false;
  const float least = RasterScaleFor(_pixelScale * smallest);
  // At a rest scale and pixel scale of 1, a range from 0.25 to 1 makes the sizes for 1, 0.5 and
  // 0.25.
  for (float scale = RasterScaleFor(_pixelScale * largest); scale >= least; scale /= 2) {
    RegionFor(sprite, rect.Size(), scale);
  }
  return true;
}

void Batcher::DrawGlyph(const AtlasRegion& region, Vec2 pen, const Rect& box, Pixel tint) {
  if (_snaps) pen = Snapped({pen, pen}).min;
  const Quad quad = Project({pen + box.min, pen + box.max});
  if (IsVisible(quad)) AddQuad(region.page, quad, region.At(WHOLE.min), region.At(WHOLE.max), tint, tint);
}

void Batcher::FillGradient(const Rect& rect, Color top, Color bottom) {
  const Quad quad = Project(rect);
  if ((top.a <= 0 && bottom.a <= 0) || !IsVisible(quad)) return;
  // Both texture corners are the same white point, so the vertex colours alone show.
  AddQuad(CurrentPage(), quad, Atlas::WHITE_TEXEL, Atlas::WHITE_TEXEL, Pixel::Of(top), Pixel::Of(bottom));
}

void Batcher::FillMesh(std::span<const Vertex> vertices, std::span<const int> indices) {
  const AtlasRegion white{
      .page = CurrentPage(), .topLeft = Atlas::WHITE_TEXEL, .bottomRight = Atlas::WHITE_TEXEL};
  AddMesh(white, vertices, indices);
}

Batcher::Quad Batcher::Project(const Rect& rect) const {
  return {_toOutput.Point(rect.min), _toOutput.Point({rect.max.x, rect.min.y}), _toOutput.Point(rect.max),
          _toOutput.Point({rect.min.x, rect.max.y})};
}

bool Batcher::IsVisible(const Quad& quad) const {
  return _pixelScale > 0 && BoundsOf(quad).Overlaps(_clips.back());
}

Rect Batcher::Snapped(const Rect& rect) const {
  // The corner and the size are rounded apart, so a sprite covers the same number of pixels
  // wherever it stands. At 2 pixels to a unit, a width of 3.3 is 6.6 pixels, which becomes 7, or
  // 3.5 units.
  const Vec2 corner = _toOutput.InversePoint(glm::floor(_toOutput.Point(rect.min) + 0.5f));
  return {corner, corner + glm::round(rect.Size() * _pixelScale) / _pixelScale};
}

AtlasRegion Batcher::RegionFor(Sprite sprite, Vec2 size, float rasterScale) const {
  const Vec2 art = sprite.Size();
  const float largest = Atlas::MAX_PICTURE_SIZE / std::max(art.x, art.y);
  // Art of 100 by 50 drawn at 200 by 50 has a larger ratio of 2. At a raster scale of 2 it is made
  // 400 by 200, keeping its proportions, and the cap holds its longer side to what the atlas
  // accepts.
  const float scale = std::min(LargerRatio(size, art) * rasterScale, largest);
  return sprite.Region(glm::max(Vec2Int(art * scale + 0.5f), 1));
}

float Batcher::RasterScaleFor(float pixelScale) const {
  // With a rest scale of 1, a pixel scale of 1.1 still takes size 1, as 1.1 / 1.2 lies below 1,
  // while 1.5 takes size 2.
  const float factor = NextPowerOfTwo(pixelScale / (_restScale * MAX_STRETCH));
  return _restScale * std::clamp(factor, MIN_RASTER_FACTOR, MAX_RASTER_FACTOR);
}

void Batcher::AddQuad(int page, const Quad& quad, Vec2 uvMin, Vec2 uvMax, Pixel top, Pixel bottom) {
  // Extend may move the buffers, so pointers into them are taken only afterwards. It has already
  // advanced the counts, hence the steps back from the end.
  const int first = Extend(page, 4, 6);
  Vertex* vertex = &_vertices[_vertexCount - 4];
  vertex[0] = {quad[0], bottom, uvMin};
  vertex[1] = {quad[1], bottom, {uvMax.x, uvMin.y}};
  vertex[2] = {quad[2], top, uvMax};
  vertex[3] = {quad[3], top, {uvMin.x, uvMax.y}};
  int* index = &_indices[_indexCount - 6];
  for (const int corner : {0, 1, 2, 0, 2, 3}) *index++ = first + corner;
}

void Batcher::AddMesh(const AtlasRegion& region, std::span<const Vertex> vertices,
                      std::span<const int> indices) {
  if (indices.empty()) return;
  const int first = Extend(region.page, static_cast<int>(vertices.size()), static_cast<int>(indices.size()));
  std::ranges::transform(vertices, &_vertices[_vertexCount - vertices.size()], [&](const Vertex& vertex) {
    return Vertex{_toOutput.Point(vertex.position), vertex.color, region.At(vertex.uv)};
  });
  std::ranges::transform(indices, &_indices[_indexCount - indices.size()],
                         [&](int index) { return first + index; });
}

int Batcher::Extend(int page, int vertexCount, int indexCount) {
  if (_overwriting) return ExtendOverwritten(page, vertexCount, indexCount);
  if (_batches.empty() || _batches.back().page != page || _batches.back().clip != _clips.back())
    OpenBatch(page);
  Grow(vertexCount, indexCount);
  Batch& batch = _batches.back();
  batch.indexCount += indexCount;
  // Gives the batch's count before the addition. In a batch that holds 8 vertices, a new quad gets
  // 8, and its indices are 8, 9, 10, 8, 10, 11.
  return std::exchange(batch.vertexCount, batch.vertexCount + vertexCount);
}

int Batcher::ExtendOverwritten(int page, int vertexCount, int indexCount) {
  const Span& span = *_overwriting;
  if (!_overflowed) {
    const Batch* batch = span.batch < 0 ? nullptr : &_batches[span.batch];
    if (batch && batch->page == page && batch->clip == _clips.back() &&
        _vertexCount + vertexCount <= static_cast<std::size_t>(span.firstVertex + span.vertexCount) &&
        _indexCount + indexCount <= static_cast<std::size_t>(span.firstIndex + span.indexCount)) {
      // Indices count from the batch's first vertex, which may lie well before the span's.
      const int first = static_cast<int>(_vertexCount) - batch->firstVertex;
      _vertexCount += vertexCount;
      _indexCount += indexCount;
      return first;
    }
    // It does not fit: the rest of the drawing goes past the frame's end, where nothing reads it.
    _overflowed = true;
    _vertexCount = _realVertexCount;
    _indexCount = _realIndexCount;
  }
  Grow(vertexCount, indexCount);
  // Nothing reads the indices written past the end, so their base does not matter.
  return 0;
}

void Batcher::Grow(int vertexCount, int indexCount) {
  _vertexCount += vertexCount;
  _indexCount += indexCount;
  // The vector's size is only room; the count says how much of it belongs to the frame. Growing by
  // half as much again keeps resizing rare.
  if (_vertexCount > _vertices.size()) _vertices.resize(_vertexCount * 3 / 2);
  if (_indexCount > _indices.size()) _indices.resize(_indexCount * 3 / 2);
}

int Batcher::CurrentPage() const {
  if (_overwriting && _overwriting->batch >= 0) return _batches[_overwriting->batch].page;
  return _batches.empty() ? 0 : _batches.back().page;
}

Batcher::Span Batcher::BeginSpan() const {
  return {.firstVertex = static_cast<int>(_vertexCount), .firstIndex = static_cast<int>(_indexCount)};
}

Batcher::Span Batcher::EndSpan(const Span& start, int quads) {
  // A quad takes 4 vertices. If 5 quads are asked for and 12 vertices were drawn, 2 are missing,
  // and 8 vertices and 12 indices are added.
  if (const int missing = quads - (static_cast<int>(_vertexCount) - start.firstVertex) / 4; missing > 0) {
    // Unseen, as what Overwrite leaves over.
    const int first = Extend(CurrentPage(), 4 * missing, 6 * missing);
    const auto end = _indices.begin() + static_cast<std::ptrdiff_t>(_indexCount);
    std::fill(end - 6 * missing, end, first);
  }
  Span span = start;
  span.vertexCount = static_cast<int>(_vertexCount) - start.firstVertex;
  span.indexCount = static_cast<int>(_indexCount) - start.firstIndex;
  // If the last batch began no later than the span, no other batch was opened within it. Otherwise
  // the span keeps a batch of -1 and cannot be drawn over.
  if (!_batches.empty() && _batches.back().firstVertex <= start.firstVertex)
    span.batch = static_cast<int>(_batches.size()) - 1;
  return span;
}

void Batcher::Keep(Kept& kept) const {
  // Only counts and batches are copied. The vertices and indices stay in this batcher's buffers,
  // which is why Resume accepts the directly following frame alone.
  kept.batcher = this;
  kept.frame = _frame;
  kept.vertexCount = _vertexCount;
  kept.indexCount = _indexCount;
  // Into the room that it already has.
  kept.batches.assign(_batches.begin(), _batches.end());
  kept.view = _view;
  kept.restScale = _restScale;
  kept.screen = _clips.front();
}

bool Batcher::Resume(Kept& kept) {
  // Anything drawn already would have overwritten the start of the buffers, where the kept
  // vertices lie.
  if (kept.batcher != this || kept.frame + 1 != _frame || _vertexCount != 0 || !_batches.empty() ||
      kept.view != _view || kept.restScale != _restScale || kept.screen != _clips.front())
    return false;
  _vertexCount = kept.vertexCount;
  _indexCount = kept.indexCount;
  _batches.assign(kept.batches.begin(), kept.batches.end());
  // Marks it as kept in this frame, so that the next one can resume from it without another Keep.
  kept.frame = _frame;
  return true;
}

void Batcher::Discard() {
  // The buffers' contents are left alone, since Resume brings them back by restoring the counts.
  _vertexCount = _indexCount = 0;
  _batches.clear();
}

void Batcher::BeginOverwrite(const Span& span) {
  // Holds the caller's span by address until EndOverwrite, so the span must stay alive and
  // unchanged while the drawing runs.
  _overwriting = &span;
  _overflowed = false;
  _realVertexCount = std::exchange(_vertexCount, span.firstVertex);
  _realIndexCount = std::exchange(_indexCount, span.firstIndex);
}

bool Batcher::EndOverwrite() {
  const Span& span = *std::exchange(_overwriting, nullptr);
  const auto spanEnd = static_cast<std::size_t>(span.firstIndex + span.indexCount);
  // A span without a batch fits only if it had no indices and nothing was drawn now.
  const bool fits = !_overflowed && (span.batch >= 0 || _indexCount == spanEnd);
  if (fits && _indexCount < spanEnd) {
    // Triangles with all three corners on one vertex cover nothing.
    const int unseen = span.firstVertex - _batches[span.batch].firstVertex;
    std::fill(_indices.begin() + static_cast<std::ptrdiff_t>(_indexCount),
              _indices.begin() + static_cast<std::ptrdiff_t>(spanEnd), unseen);
  }
  // The frame's end returns to where it was, which also drops whatever overflowed past it.
  _vertexCount = _realVertexCount;
  _indexCount = _realIndexCount;
  return fits;
}

void Batcher::OpenBatch(int page) {
  _batches.push_back({.page = page,
                      .clip = _clips.back(),
                      .firstVertex = static_cast<int>(_vertexCount),
                      .firstIndex = static_cast<int>(_indexCount)});
}
