#include "engine/physics/Collider.h"

#include "engine/core/PerRun.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace {

// Even a path with no radius is this thick, so that rounding cannot let a ray slip along beside it.
constexpr float LEAST_RADIUS = 1e-3f;

bool Continues(const Segment& segment, Vec2 point) {
  return Geometry::Distance(segment.to, {segment.from, point}) < LEAST_RADIUS / 10;
}

}  // namespace

void Collider::SetRadius(float radius) {
  _radius = radius;
  Refile();
}

void Collider::SetTouchReach(float reach) {
  _touchReach = reach;
  Refile();
}

void Collider::SetPoints(std::span<const Vec2> points) {
  _points.assign(points.begin(), points.end());
  // Never more segments than points, and most paths have only a few.
  _segments.reserve(_points.size());
  Refile();
}

void Collider::OnMoved() {
  if (IsRunning() && !std::exchange(_moved, true)) PerRun<Physics>()._moved.emplace_back(this);
}

void Collider::Refile() {
  _moved = false;
  if (!IsRunning()) return;
  Unfile();
  TraceSegments();
  const float margin = std::max(Thickness(), _touchReach);
  for (const Segment& segment : _segments) PerRun<Physics>()._grid.Add(*this, segment, margin, _cells);
}

void Collider::Unfile() {
  PerRun<Physics>()._grid.Remove(*this, _cells);
  _cells.clear();
}

// Points in a row become one segment: a drawn path has many of them.
void Collider::TraceSegments() {
  _segments.clear();
  const Affine& toWorld = GetObject().ToWorld();
  for (Vec2 local : _points) {
    const Vec2 point = toWorld.Point(local);
    if (_segments.empty()) {
      _segments.push_back({point, point});
    } else if (Continues(_segments.back(), point)) {
      _segments.back().to = point;
    } else {
      _segments.push_back({_segments.back().to, point});
    }
  }
}

float Collider::Thickness() const { return std::max(_radius, LEAST_RADIUS); }

std::optional<float> Collider::DistanceAlong(const Ray& ray) const {
  std::optional<float> nearest;
  for (const Segment& segment : _segments) {
    const auto distance = Geometry::Reach(ray, segment, Thickness());
    if (distance && (!nearest || *distance < *nearest)) nearest = distance;
  }
  return nearest;
}

std::optional<float> Collider::TouchDistance(Vec2 point) const {
  const Rect reach = Rect::Around(point, Vec2(2 * _touchReach));
  std::optional<float> nearest;
  for (const Segment& segment : _segments) {
    const float distance = Geometry::Distance(point, segment);
    const bool touched = distance <= Thickness() || Geometry::Crosses(segment, reach);
    if (touched && (!nearest || distance < *nearest)) nearest = distance;
  }
  return nearest;
}
