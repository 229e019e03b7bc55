#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics/Geometry.h"

class Collider;

// Lists the colliders by the square cells they come near, so that a question costs only the cells it visits.
class ColliderGrid {
 public:
  using Colliders = std::span<Collider* const>;
  // Is given a cell's colliders and the distance at which the ray leaves it. False ends the walk.
  using Visitor = std::function<bool(Colliders, float exitDistance)>;

  // Lists the collider in each cell within `margin` of the segment, and adds the new ones to `cells`.
  void Add(Collider& collider, const Segment& segment, float margin, std::vector<Vec2Int>& cells);
  void Remove(const Collider& collider, std::span<const Vec2Int> cells);

  Colliders At(Vec2 point) const;
  // Visits the cells along the ray in order, until it has left them all behind.
  void Walk(const Ray& ray, const Visitor& visit) const;

 private:
  struct CellHash {
    std::size_t operator()(Vec2Int cell) const {
      return static_cast<std::size_t>(cell.x) * 73856093 + static_cast<std::size_t>(cell.y);
    }
  };

  Colliders In(Vec2Int cell) const;

  // A cell that has been used stays, so that the next board finds its lists ready.
  std::unordered_map<Vec2Int, std::vector<Collider*>, CellHash> _cells;
  std::optional<Rect> _bounds;
};
