/*
 * Files colliders under square cells and answers which ones are listed at a point or along a ray.
 * Add also reports the cells it used, and the caller must give them back to Remove. The bounds
 * cover all that was ever added and never shrink; they let At and Walk turn down far questions and
 * give Walk its end.
 */
#include "engine/physics/ColliderGrid.h"

#include <glm/common.hpp>

#include <array>
#include <limits>

namespace {

constexpr float CELL_SIZE = 2;
// Covers the rounding of a ray that runs along the border of two cells.
constexpr float SLACK = 0.01f;
constexpr float ENDLESS = std::numeric_limits<float>::infinity();

// Floor, not truncation: x = -0.5 belongs to cell -1, which spans -2 to 0.
Vec2Int CellAt(Vec2 point) { return Vec2Int(glm::floor(point / CELL_SIZE)); }
Rect AreaOf(Vec2Int cell) { return {Vec2(cell) * CELL_SIZE, Vec2(cell + 1) * CELL_SIZE}; }

// How far the ray goes before it crosses the cell's far side on one axis.
float ExitDistance(const Ray& ray, Vec2Int cell, int axis) {
  // A ray along the other axis never crosses this side, and the division would fail.
  if (ray.direction[axis] == 0) return ENDLESS;
  const Rect area = AreaOf(cell);
  const float side = ray.direction[axis] > 0 ? area.max[axis] : area.min[axis];
  return (side - ray.origin[axis]) / ray.direction[axis];
}

}  // namespace

void ColliderGrid::Add(Collider& collider, const Segment& segment, float margin,
                       std::vector<Vec2Int>& cells) {
  const Rect box = BoundsOf(std::array{segment.from, segment.to}).Grown(margin + SLACK);
  _bounds = _bounds.value_or(box).Joined(box);
  const Vec2Int first = CellAt(box.min);
  const Vec2Int last = CellAt(box.max);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      // The box of a slanted segment also covers cells that the segment does not come near.
      if (!Geometry::Crosses(segment, AreaOf({x, y}).Grown(margin + SLACK))) continue;
      std::vector<Collider*>& listed = _cells[{x, y}];
      // A collider adds all its segments in one go, so if it is listed here already, it is the
      // last.
      if (!listed.empty() && listed.back() == &collider) continue;
      listed.push_back(&collider);
      cells.emplace_back(x, y);
    }
  }
}

void ColliderGrid::Remove(const Collider& collider, std::span<const Vec2Int> cells) {
  for (Vec2Int cell : cells) std::erase(_cells[cell], &collider);
}

ColliderGrid::Colliders ColliderGrid::At(Vec2 point) const {
  return _bounds && _bounds->Contains(point) ? In(CellAt(point)) : Colliders();
}

void ColliderGrid::Walk(const Ray& ray, const Visitor& visit) const {
  const auto inside =
      _bounds ? Geometry::Clip(ray.origin, ray.direction, {0, ENDLESS}, *_bounds) : std::nullopt;
  if (!inside) return;
  for (Vec2Int cell = CellAt(ray.At(inside->first));;) {
    const Vec2 exits(ExitDistance(ray, cell, 0), ExitDistance(ray, cell, 1));
    const int axis = exits.x < exits.y ? 0 : 1;
    // From (1, 1) along +x the exits are at 1, 3, 5 and so on, until one reaches the end of the
    // bounds.
    if (!visit(In(cell), exits[axis]) || !(exits[axis] < inside->last)) return;
    cell[axis] += ray.direction[axis] > 0 ? 1 : -1;
  }
}

ColliderGrid::Colliders ColliderGrid::In(Vec2Int cell) const {
  const auto found = _cells.find(cell);
  return found == _cells.end() ? Colliders() : Colliders(found->second);
}
