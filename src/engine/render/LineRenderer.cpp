/*
 * Turns a list of world points into a triangle mesh and hands it to the batcher. The setters only
 * mark the mesh out of date; Draw rebuilds it when the world size of a screen pixel differs from
 * the one it was made for, so zooming rebuilds it too. Rebuild lays one capsule along each
 * straight stretch, and the capsules' round ends form the corners.
 */
#include "engine/render/LineRenderer.h"

#include <glm/common.hpp>

#include "engine/core/Polyline.h"

namespace {

constexpr int MIN_CAP_STEPS = 3;
constexpr int MAX_CAP_STEPS = 16;

// A point equal to the next one, or a bend of less than about a quarter of a degree, ends no
// stretch.
bool GoesStraightOn(Vec2 from, Vec2 through, Vec2 to) {
  return through == to || glm::dot(Normalized(through - from), Normalized(to - through)) > 0.99999f;
}

}  // namespace

void LineRenderer::SetPoints(std::span<const Vec2> points) {
  _points.assign(points.begin(), points.end());
  _meshPixel = 0;
}

void LineRenderer::SetPoint(int index, Vec2 point) {
  _points.at(index) = point;
  _meshPixel = 0;
}

void LineRenderer::SetWidth(float width) {
  _width = width;
  _meshPixel = 0;
}

void LineRenderer::SetColors(Color start, Color end) {
  _startColor = start;
  _endColor = end;
  _meshPixel = 0;
}

void LineRenderer::Draw(Batcher& batcher) {
  if (_points.size() < 2 || _width <= 0) return;
  batcher.SetTransform({});
  const float pixel = 1 / batcher.PixelScale();
  if (pixel != _meshPixel) Rebuild(pixel);
  if (batcher.IsVisible(_bounds)) batcher.FillMesh(_vertices, _indices);
}

void LineRenderer::Rebuild(float pixel) {
  _meshPixel = pixel;
  _bounds = BoundsOf(_points).Grown(_width + pixel);
  _vertices.clear();
  _indices.clear();
  const float length = PathLength(_points);
  const auto colorAt = [&](float way) { return Lerp(_startColor, _endColor, InverseLerp(0, length, way)); };
  Vec2 from = _points.front();
  float way = 0;
  for (std::size_t i = 1; i < _points.size(); ++i) {
    const Vec2 to = _points[i];
    if (i + 1 < _points.size() && GoesStraightOn(from, to, _points[i + 1])) continue;
    const float stretch = glm::distance(from, to);
    AddCapsule(from, to, colorAt(way), colorAt(way + stretch));
    way += stretch;
    from = to;
  }
}

// A solid core inside a rim that fades out over one pixel. Core and rim vertices alternate round the outline.
void LineRenderer::AddCapsule(Vec2 from, Vec2 to, Color fromColor, Color toColor) {
  // With a width of 0.1 and a pixel of 0.01 the core reaches 0.045 and the rim 0.055, so the fade
  // is centred on the true edge at 0.05. A line thinner than a pixel has no core, only the fade.
  const float core = std::max(_width - _meshPixel, 0.0f) / 2;
  const int steps = std::clamp(RoundToInt(2 * std::sqrt(_width / _meshPixel)), MIN_CAP_STEPS, MAX_CAP_STEPS);
  const Affine turn = Affine::Of(Vec2(0), 180.0f / static_cast<float>(steps), Vec2(1));
  const auto addCap = [&](Vec2 center, Vec2 spoke, Color color) {
    for (int step = 0; step <= steps; ++step, spoke = turn.Direction(spoke)) {
      _vertices.push_back({center + spoke * core, Pixel::Of(color)});
      _vertices.push_back({center + spoke * (core + _meshPixel), Pixel::Of(color.WithAlpha(0))});
    }
  };
  const int first = static_cast<int>(_vertices.size());
  // The first cap turns from the left side round to the right and the second carries on from
  // there, so the vertices form one closed loop.
  const Vec2 left = DirectionOf(AngleOf(to - from) + 90);
  addCap(from, left, fromColor);
  addCap(to, -left, toColor);
  JoinOutline(first);
}

void LineRenderer::JoinOutline(int first) {
  const int end = static_cast<int>(_vertices.size());
  // Even offsets from first are core vertices, odd ones rim. The last pair joins back to the
  // first, and a fan from the first vertex fills the core, which works because a capsule is
  // convex.
  for (int core = first; core < end; core += 2) {
    const int next = core + 2 < end ? core + 2 : first;
    _indices.insert(_indices.end(), {core, core + 1, next + 1, core, next + 1, next});
    if (core != first && next != first) _indices.insert(_indices.end(), {first, core, next});
  }
}
