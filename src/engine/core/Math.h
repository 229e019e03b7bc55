#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

using Vec2 = glm::vec2;
using Vec2Int = glm::ivec2;
// The board is flat; a few general helpers take depth as well.
using Vec3 = glm::vec3;

constexpr float PI = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (PI / 180); }
constexpr float Degrees(float radians) { return radians * (180 / PI); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Not clamped, and exact at both ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

// Where `value` lies between the two, from 0 to 1. An empty range gives 0.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

// Stops at the ends of an int's range.
constexpr int SaturatingAdd(std::int64_t a, std::int64_t b) {
  return static_cast<int>(std::clamp<std::int64_t>(a + b, INT_MIN, INT_MAX));
}

// A vector too short to have a direction gives zero.
inline Vec2 Normalized(Vec2 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec2(0);
}

// Degrees counter-clockwise from the x axis.
inline float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }
inline Vec2 DirectionOf(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

inline float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = glm::distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  // The smallest rectangle that holds both.
  Rect Joined(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  bool operator==(const Rect&) const = default;
};

// The smallest rectangle that holds the points, of which there is at least one.
inline Rect BoundsOf(std::span<const Vec2> points) {
  Rect bounds{points.front(), points.front()};
  for (const Vec2 point : points.subspan(1)) bounds = bounds.Joined({point, point});
  return bounds;
}
