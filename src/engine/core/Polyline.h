#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

// Straight lines through points, and distances along them.

// Summed from the first point on, so that every measure of the same points agrees to the last bit.
float PathLength(std::span<const Vec2> points);
float PathLength(std::span<const Vec2Int> points);

// Walks the lines, of which there is at least one point, from the first on every call, without measuring them
// first. Unlike a Polyline's, it carries on along the first line before the start, so that an easing that
// overshoots does so there too; beyond the end it gives the last point.
Vec2 PointAtDistance(std::span<const Vec2> points, float distance);

// The lines measured once, for many look-ups. Whatever slides in single file shares one.
class Polyline {
 public:
  Polyline() = default;
  explicit Polyline(std::span<const Vec2> points);

  void Append(Vec2 point);
  float Length() const { return _distances.back(); }
  float DistanceOf(std::size_t index) const { return _distances[index]; }
  // A distance beyond either end gives that end.
  Vec2 PointAt(float distance) const;
  // Replaces `points` by the stretch between two distances, with its corners.
  void Cut(float from, float to, std::vector<Vec2>& points) const;

 private:
  std::size_t FirstBeyond(float distance) const;

  std::vector<Vec2> _points;
  std::vector<float> _distances;
};
