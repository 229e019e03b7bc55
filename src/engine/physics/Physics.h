#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGrid.h"

// Nothing hits a collider on this layer, unless it is asked for.
constexpr int IGNORE_RAYCAST_LAYER = 2;

struct ColliderFilter {
  // One bit for each layer.
  std::uint32_t layers = ~(1u << IGNORE_RAYCAST_LAYER);
  // Colliders for which this is true are passed over. It must not change the scene.
  std::function<bool(const Collider&)> ignore;

  bool Accepts(const Collider& collider) const {
    return (layers >> collider.layer & 1) != 0 && !(ignore && ignore(collider));
  }
};

struct RayHit {
  // For this frame: a hit kept longer holds a Handle.
  Collider* collider;
  // Where the ray enters the shape: its own origin, if it starts inside.
  Vec2 point;
  float distance;
};

// Questions to the running colliders, in world space. A ray has no end, and one with no direction hits
// nothing.
class Physics {
 public:
  // The nearest hit. It costs only the way up to there.
  static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, const ColliderFilter& filter = {});
  // One hit for each collider, nearest first.
  static std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, const ColliderFilter& filter = {});

  // The collider under a point, or null. Of several, the one whose path is nearest.
  static Collider* Pick(Vec2 point, const ColliderFilter& filter = {});

 private:
  friend class Collider;

  // The grid, once the colliders that have moved are listed in their new places.
  static const ColliderGrid& CurrentGrid();

  ColliderGrid _grid;
  std::vector<Handle<Collider>> _moved;
};
