#pragma once

#include <optional>

#include "engine/core/Math.h"

struct Segment {
  Vec2 from{0};
  Vec2 to{0};
};

// Its direction has length 1.
struct Ray {
  Vec2 At(float distance) const { return origin + direction * distance; }

  Vec2 origin{0};
  Vec2 direction{1, 0};
};

// A stretch of a line, as multiples of its direction.
struct Stretch {
  float first = 0;
  float last = 0;
};

namespace Geometry {

inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float Distance(Vec2 point, const Segment& segment);
bool Crosses(const Segment& segment, const Rect& box);
// What is left of the stretch inside the box.
std::optional<Stretch> Clip(Vec2 origin, Vec2 direction, Stretch stretch, const Rect& box);
// How far the ray goes before it first comes within `radius` of the segment.
std::optional<float> Reach(const Ray& ray, const Segment& segment, float radius);

}  // namespace Geometry
