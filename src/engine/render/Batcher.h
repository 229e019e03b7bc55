#pragma once

#include <optional>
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
};

// Collects a frame's triangles in drawing order, in as few batches as it can. Everything is given in local
// units, y up, and reaches the screen through the transform and then the view.
class Batcher {
 public:
  static constexpr Rect WHOLE{{0, 0}, {1, 1}};

  // One draw call. Its indices count from its first vertex.
  struct Batch {
    int page = 0;
    std::optional<Rect> clip;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
  };

  // Empties it, and keeps its memory.
  void Begin();

  // Art is rasterised for `restScale` pixels to a unit, or for a half or a double of that when it is shown
  // much smaller or larger, so that zooming and pulsing need few sizes. It resets the transform.
  void SetView(const Affine& toScreen, float restScale);
  void SetTransform(const Affine& toView);
  // Screen pixels to a local unit.
  float PixelScale() const { return _pixelScale; }
  // Pixels to a local unit at which art is rasterised now.
  float RasterScale() const { return _rasterScale; }
  bool IsVisible(const Rect& rect) const;

  // Clips to the upright box around the rectangle, within the clips already pushed.
  void PushClip(const Rect& rect);
  void PopClip();

  // Stretches the sprite over the rectangle. Only `part` of both is drawn.
  void DrawSprite(Sprite sprite, const Rect& rect, Color tint = {}, const Rect& part = WHOLE);
  // `borderScale` is local units to an art unit. Borders that do not fit shrink.
  void DrawSliced(Sprite sprite, const Rect& rect, Color tint = {}, float borderScale = 1);
  // `size` is the local size of the whole sprite, which decides how finely it is rasterised.
  void DrawMesh(Sprite sprite, Vec2 size, std::span<const Vertex> vertices, std::span<const int> indices);
  void DrawRegion(const AtlasRegion& region, const Rect& rect, Pixel tint, const Rect& part = WHOLE);

  void Fill(const Rect& rect, Color color) { FillGradient(rect, color, color); }
  void FillGradient(const Rect& rect, Color top, Color bottom);
  void FillMesh(std::span<const Vertex> vertices, std::span<const int> indices);

  // What the display draws: positions are pixels from the top left, and `uv` is across the page.
  std::span<const Vertex> Vertices() const { return {_vertices.data(), _vertexCount}; }
  std::span<const int> Indices() const { return {_indices.data(), _indexCount}; }
  std::span<const Batch> Batches() const { return _batches; }

 private:
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
  std::size_t _vertexCount = 0;
  std::size_t _indexCount = 0;
  std::vector<Batch> _batches;
  float _pixelScale = 1;
  float _rasterScale = 1;
};
