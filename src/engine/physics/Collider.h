#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Geometry.h"
#include "engine/scene/Component.h"

// A shape that rays and touches can hit while it is running: all that lies within a radius of a path. The
// path follows its object; the radius and the reach are in world units, whatever the object's scale.
class Collider : public Component {
 public:
  // Filled by the template. From 0 to 31.
  int layer = 0;

  float Radius() const { return _radius; }
  void SetRadius(float radius);
  // A touch also hits when it is within this much of the path along both axes. With half a cell, a path from
  // centre to centre takes exactly the touches on its cells.
  float TouchReach() const { return _touchReach; }
  void SetTouchReach(float reach);

 protected:
  Collider(std::vector<Vec2> points, float radius) : _points(std::move(points)), _radius(radius) {}

  const std::vector<Vec2>& Points() const { return _points; }
  void SetPoints(std::span<const Vec2> points);

  void OnEnable() override { Refile(); }
  void OnDisable() override { Unfile(); }
  void OnMoved() override;

 private:
  friend class Physics;

  void Refile();
  void Unfile();
  void TraceSegments();

  float Thickness() const;
  std::optional<float> DistanceAlong(const Ray& ray) const;
  // From the path. None when the touch misses.
  std::optional<float> TouchDistance(Vec2 point) const;

  std::vector<Vec2> _points;
  float _radius;
  float _touchReach = 0;

  // The path in the world, and the cells of the grid that list it.
  std::vector<Segment> _segments;
  std::vector<Vec2Int> _cells;
  bool _moved = false;
};

// Along straight lines through points in its object's space. With no points it is never hit.
class PathCollider : public Collider {
 public:
  explicit PathCollider(float radius = 0) : Collider({}, radius) {}

  using Collider::Points;
  using Collider::SetPoints;
};

// Around its object's position.
class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius) : Collider({Vec2(0)}, radius) {}
};
