#pragma once

#include "engine/core/Math.h"

// A map of the plane, held as the images of its two axes and of its origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  static Affine Of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2(1, 0) : DirectionOf(degrees);
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
  }

  Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Vec2 Point(Vec2 point) const { return origin + Direction(point); }

  // A map that flattens the plane has no way back; everything then goes to the origin.
  Vec2 InversePoint(Vec2 point) const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0) return Vec2(0);
    const Vec2 offset = point - origin;
    return Vec2(offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y) / determinant;
  }

  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
  }
  bool operator==(const Affine&) const = default;
};
