/*
 * Measures paths and finds points along them. PointAtDistance walks the segments on each call,
 * while Polyline stores the running length at each point and searches that by bisection.
 */
#include "engine/core/Polyline.h"

namespace {

template <class Point>
float LengthOf(std::span<const Point> points) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    length += glm::distance(Vec2(points[i - 1]), Vec2(points[i]));
  return length;
}

}  // namespace

float PathLength(std::span<const Vec2> points) { return LengthOf(points); }

float PathLength(std::span<const Vec2Int> points) { return LengthOf(points); }

Vec2 PointAtDistance(std::span<const Vec2> points, float distance) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float length = glm::distance(points[i - 1], points[i]);
    // Skipping empty segments avoids a division by zero. A negative distance extends the first
    // segment backwards, since Lerp doesn't clamp.
    if (length > 0 && distance <= length) return Lerp(points[i - 1], points[i], distance / length);
    distance -= length;
  }
  return points.back();
}

Polyline::Polyline(std::span<const Vec2> points) {
  _points.reserve(points.size() + 1);
  _distances.reserve(points.size() + 1);
  for (Vec2 point : points) Append(point);
}

void Polyline::Append(Vec2 point) {
  _distances.push_back(_points.empty() ? 0 : Length() + glm::distance(_points.back(), point));
  _points.push_back(point);
}

std::size_t Polyline::FirstBeyond(float distance) const {
  // With distances 0, 3 and 7, asking for 3 gives index 2, -1 gives 0, and 7 gives 3, the size.
  return std::ranges::upper_bound(_distances, distance) - _distances.begin();
}

Vec2 Polyline::PointAt(float distance) const {
  const std::size_t next = FirstBeyond(distance);
  if (next == 0) return _points.front();
  if (next == _points.size()) return _points.back();
  return Lerp(_points[next - 1], _points[next],
              InverseLerp(_distances[next - 1], _distances[next], distance));
}

// On those distances, a cut from 1 to 5 gives the points at 1, 3 and 5. If `to` isn't beyond
// `from`, one point remains.
void Polyline::Cut(float from, float to, std::vector<Vec2>& points) const {
  points.assign(1, PointAt(from));
  for (auto i = FirstBeyond(from); i < _points.size() && _distances[i] < to; ++i)
    points.push_back(_points[i]);
  if (to > from) points.push_back(PointAt(to));
}
