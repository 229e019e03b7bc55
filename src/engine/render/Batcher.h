#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

struct Vertex {
  Vec2 position{0};
  Pixel color;
  // Across the sprite, from (0, 0) at its bottom left to (1, 1).
  Vec2 uv{0};

  bool operator==(const Vertex&) const = default;
};

// Collects a frame's triangles in drawing order, in as few batches as it can. Everything is given in local
// units, y up, and reaches the screen through the transform and then the view.
class Batcher {
 public:
  static constexpr Rect WHOLE{{0, 0}, {1, 1}};

  // One draw call. Its indices count from its first vertex.
  struct Batch {
    int page = 0;
    Rect clip;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
  };

  // Where one drawing's vertices lie in a frame, so that a later frame can draw it again in their place. Only
  // a drawing that stayed in one batch has a batch.
  struct Span {
    int batch = -1;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
  };
  // The frame as far as it had got, for the next frame to go on from.
  struct Kept {
    // Which batcher drew it. It is only compared, never followed, so it may outlive that batcher.
    const Batcher* batcher = nullptr;
    std::uint64_t frame = 0;
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    std::vector<Batch> batches;
    Affine view;
    float restScale = 0;
    Rect screen;
  };

  // Empties it, and keeps its memory.
  void Begin(Color background = Color::BLACK);

  // Where a drawing to be kept begins; and what it has drawn since, with room made for at least `quads`
  // quads, so that it can grow and still be drawn over its place.
  Span BeginSpan() const;
  Span EndSpan(const Span& start, int quads);
  void Keep(Kept& kept) const;
  // Takes the frame that has just begun on to where the last one was kept, with all it had drawn by then, if
  // nothing has been drawn since, under the same view; the kept frame is then this one. False, and nothing
  // changes, when it cannot.
  bool Resume(Kept& kept);
  // Forgets what this frame has drawn, and keeps its view.
  void Discard();
  // Draws over a span of what Resume brought back. A shorter drawing leaves the rest unseen. False when it
  // does not fit the span, in its size or its batch: then the span holds nonsense, and the frame must be
  // drawn anew.
  template <class Draw>
  bool Overwrite(const Span& span, Draw&& draw);

  // Art is rasterised for `restScale` pixels to a unit, or for that times a power of two, from a sixteenth to
  // four, when it is shown much smaller or larger, so that zooming and pulsing need few sizes. It resets the
  // transform.
  void SetView(const Affine& toScreen, float restScale);
  void SetTransform(const Affine& toView);
  // Screen pixels to a local unit.
  float PixelScale() const { return _pixelScale; }
  // Pixels to a local unit at which art is rasterised now.
  float RasterScale() const { return _rasterScale; }
  bool IsVisible(const Rect& rect) const { return IsVisible(Project(rect)); }

  // Clips to the upright box around the rectangle, within the clips already pushed.
  void PushClip(const Rect& rect);
  void PopClip();

  // Stretches the sprite over the rectangle. Only `part` of both is drawn.
  void DrawSprite(Sprite sprite, const Rect& rect, Color tint = {}, const Rect& part = WHOLE);
  // `borderScale` is local units to an art unit. Borders that do not fit shrink.
  void DrawSliced(Sprite sprite, const Rect& rect, Color tint = {}, float borderScale = 1);
  // `size` is the local size of the whole sprite, which decides how finely it is rasterised.
  void DrawMesh(Sprite sprite, Vec2 size, std::span<const Vertex> vertices, std::span<const int> indices);
  // Whether art made ready for `readiness` is still ready under the present transform. If not, it is taken to
  // be made ready now, and `readiness` says so.
  bool StaysReady(ArtReadiness& readiness) const;
  // Puts the sprite in the atlas at each size that drawing it in the rectangle takes under the present
  // transform, scaled by anything from `smallest` to `largest`, and draws nothing. Art that a later frame
  // shows, or that shrinks as it goes, is then ready before that frame. False, and nothing done, where the
  // rectangle is out of sight, so that art nobody sees takes no room.
  bool Prepare(Sprite sprite, const Rect& rect, float smallest = 1, float largest = 1) const;
  // The box counts from the pen, and only the pen is snapped, so that a letter and its outline stay together.
  void DrawGlyph(const AtlasRegion& region, Vec2 pen, const Rect& box, Pixel tint);

  void Fill(const Rect& rect, Color color) { FillGradient(rect, color, color); }
  void FillGradient(const Rect& rect, Color top, Color bottom);
  void FillMesh(std::span<const Vertex> vertices, std::span<const int> indices);

  // What the display draws: positions are pixels from the top left, and `uv` is across the page.
  Color Background() const { return _background; }
  std::span<const Vertex> Vertices() const { return {_vertices.data(), _vertexCount}; }
  std::span<const int> Indices() const { return {_indices.data(), _indexCount}; }
  std::span<const Batch> Batches() const { return _batches; }

 private:
  // Output pixels of a rectangle's corners, counter-clockwise from its bottom left.
  using Quad = std::array<Vec2, 4>;

  Quad Project(const Rect& rect) const;
  bool IsVisible(const Quad& quad) const;
  // Moves the edges onto whole pixels while art is shown at the very size it was rasterised for.
  Rect Snapped(const Rect& rect) const;
  AtlasRegion RegionFor(Sprite sprite, Vec2 size) const { return RegionFor(sprite, size, _rasterScale); }
  AtlasRegion RegionFor(Sprite sprite, Vec2 size, float rasterScale) const;
  float RasterScaleFor(float pixelScale) const;
  // The page that fills take, so that they join the batch that is open, or the span's batch while one is
  // drawn over.
  int CurrentPage() const;

  void AddQuad(int page, const Quad& quad, Vec2 uvMin, Vec2 uvMax, Pixel top, Pixel bottom);
  void AddMesh(const AtlasRegion& region, std::span<const Vertex> vertices, std::span<const int> indices);
  // Makes room at the end of the right batch, and gives the number that the first new vertex has in it.
  int Extend(int page, int vertexCount, int indexCount);
  int ExtendOverwritten(int page, int vertexCount, int indexCount);
  void Grow(int vertexCount, int indexCount);
  void OpenBatch(int page);
  void BeginOverwrite(const Span& span);
  bool EndOverwrite();

  Color _background;
  // These only grow, so that a frame need not construct what it is about to overwrite.
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
  std::size_t _vertexCount = 0;
  std::size_t _indexCount = 0;
  std::vector<Batch> _batches;
  // In output pixels. The first is the whole screen.
  std::vector<Rect> _clips;

  Affine _view;
  Affine _toOutput;
  float _restScale = 1;
  float _pixelScale = 1;
  float _rasterScale = 1;
  bool _snaps = false;

  // Counts the frames begun.
  std::uint64_t _frame = 0;
  // While a span is drawn over: the span, and where the frame really ends. A drawing that does not fit goes
  // on past that end, where nothing is kept.
  const Span* _overwriting = nullptr;
  bool _overflowed = false;
  std::size_t _realVertexCount = 0;
  std::size_t _realIndexCount = 0;
};

template <class Draw>
bool Batcher::Overwrite(const Span& span, Draw&& draw) {
  BeginOverwrite(span);
  draw();
  return EndOverwrite();
}
