#pragma once

#include <span>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/Renderer.h"

// A line through points of the world, wherever its object is, with round ends and corners and smooth edges.
// Its stretches overlap at the corners, which shows when it is translucent.
class LineRenderer : public Renderer {
 public:
  const std::vector<Vec2>& Points() const { return _points; }
  int PointCount() const { return static_cast<int>(_points.size()); }
  Vec2 Point(int index) const { return _points.at(index); }
  void SetPoints(std::span<const Vec2> points);
  void SetPoints(std::initializer_list<Vec2> points) { SetPoints(std::span(points)); }
  void SetPoint(int index, Vec2 point);
  void ClearPoints() { SetPoints(std::span<const Vec2>()); }

  float Width() const { return _width; }
  void SetWidth(float width);

  // The colour blends along its length.
  Color StartColor() const { return _startColor; }
  Color EndColor() const { return _endColor; }
  void SetColors(Color start, Color end);
  void SetColor(Color color) { SetColors(color, color); }

  void Draw(Batcher& batcher) override;

 private:
  void Rebuild(float pixel);
  void AddCapsule(Vec2 from, Vec2 to, Color fromColor, Color toColor);
  void JoinOutline(int first);

  std::vector<Vec2> _points;
  float _width = 0.1f;
  Color _startColor;
  Color _endColor;

  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
  Rect _bounds;
  // The size of a screen pixel that the mesh was made for; 0 when it is out of date.
  float _meshPixel = 0;
};
