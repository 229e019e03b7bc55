/*
 * Measures how points, rays and boxes meet segments. Clip does the common work: it cuts a stretch
 * of a line down to a box, one axis at a time. Crosses uses it on a segment, and Reach on the
 * shaft of a thickened segment, whose round ends are tested as circles.
 */
#include "engine/physics/Geometry.h"

#include <limits>

namespace Geometry {
namespace {

constexpr Stretch WHOLE_RAY{0, std::numeric_limits<float>::infinity()};

std::optional<float> ReachCircle(const Ray& ray, Vec2 center, float radius) {
  const float along = glm::dot(center - ray.origin, ray.direction);
  const float aside = Cross(center - ray.origin, ray.direction);
  if (std::abs(aside) > radius) return std::nullopt;
  // From (0, 0) along +x, a circle at (5, 3) with radius 5 has along 5, aside -3 and half chord 4,
  // so it is reached at 1.
  const float halfChord = std::sqrt(radius * radius - aside * aside);
  if (along + halfChord < 0) return std::nullopt;
  // A ray that starts inside reaches it at 0.
  return std::max(0.0f, along - halfChord);
}

// The straight part between the two round ends, which is a box when seen along the segment.
std::optional<float> ReachShaft(const Ray& ray, const Segment& segment, float radius) {
  const Vec2 axis = Normalized(segment.to - segment.from);
  if (axis == Vec2(0)) return std::nullopt;
  // Turning keeps lengths, so the distance found in the box holds in the world too.
  const auto turned = [axis](Vec2 vector) { return Vec2(glm::dot(axis, vector), Cross(axis, vector)); };
  const Rect shaft{{0, -radius}, {glm::distance(segment.from, segment.to), radius}};
  const auto inside = Clip(turned(ray.origin - segment.from), turned(ray.direction), WHOLE_RAY, shaft);
  return inside ? std::optional(inside->first) : std::nullopt;
}

std::optional<float> Nearer(std::optional<float> a, std::optional<float> b) {
  return a && (!b || *a < *b) ? a : b;
}

}  // namespace

float Distance(Vec2 point, const Segment& segment) {
  const Vec2 way = segment.to - segment.from;
  const float squared = glm::dot(way, way);
  // The clamp keeps the nearest point on the segment: for (0, 0) to (4, 0) and the point (7, 4),
  // 28 / 16 becomes 1, and the distance is 5.
  const float share = squared > 0 ? Clamp01(glm::dot(point - segment.from, way) / squared) : 0;
  return glm::distance(point, segment.from + way * share);
}

bool Crosses(const Segment& segment, const Rect& box) {
  return Clip(segment.from, segment.to - segment.from, {0, 1}, box).has_value();
}

std::optional<Stretch> Clip(Vec2 origin, Vec2 direction, Stretch stretch, const Rect& box) {
  for (int axis : {0, 1}) {
    if (direction[axis] == 0) {
      if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return std::nullopt;
      continue;
    }
    const float atMin = (box.min[axis] - origin[axis]) / direction[axis];
    const float atMax = (box.max[axis] - origin[axis]) / direction[axis];
    // With a negative direction the sides swap: from 5 going -1, a box from 2 to 4 gives 3 and 1,
    // hence the stretch 1 to 3.
    stretch = {std::max(stretch.first, std::min(atMin, atMax)),
               std::min(stretch.last, std::max(atMin, atMax))};
  }
  return stretch.first <= stretch.last ? std::optional(stretch) : std::nullopt;
}

std::optional<float> Reach(const Ray& ray, const Segment& segment, float radius) {
  const auto atEnds = Nearer(ReachCircle(ray, segment.from, radius), ReachCircle(ray, segment.to, radius));
  return Nearer(atEnds, ReachShaft(ray, segment, radius));
}

}  // namespace Geometry
