/*
 * Answers ray and touch questions by asking the grid for candidates and each candidate for its
 * exact distance. Every question goes through CurrentGrid, which first refiles the colliders that
 * moved, so many moves between two questions cost one refiling.
 */
#include "engine/physics/Physics.h"

#include "engine/core/PerRun.h"

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, const ColliderFilter& filter) {
  const Ray ray{origin, Normalized(direction)};
  std::optional<RayHit> nearest;
  if (ray.direction == Vec2(0)) return nearest;
  CurrentGrid().Walk(ray, [&](ColliderGrid::Colliders colliders, float exitDistance) {
    for (Collider* collider : colliders) {
      const auto distance = collider->DistanceAlong(ray);
      // The filter comes last, as it may call a function of the caller. On equal distances the
      // first one found stays.
      if (!distance || (nearest && nearest->distance <= *distance) || !filter.Accepts(*collider)) continue;
      nearest = {collider, ray.At(*distance), *distance};
      // Nothing can be nearer, and a pile of colliders on one spot would otherwise cost its square.
      if (*distance == 0) break;
    }
    // A collider listed here may be hit only further on. With a hit at 5 and the exit at 3, a
    // later cell could still hold a nearer one; with the exit at 5 it cannot.
    return !nearest || nearest->distance > exitDistance;
  });
  return nearest;
}

std::vector<RayHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, const ColliderFilter& filter) {
  const Ray ray{origin, Normalized(direction)};
  std::vector<RayHit> hits;
  if (ray.direction == Vec2(0)) return hits;
  CurrentGrid().Walk(ray, [&](ColliderGrid::Colliders colliders, float) {
    for (Collider* collider : colliders) {
      const auto distance = collider->DistanceAlong(ray);
      // A collider is listed in several cells but gets one hit.
      if (!distance || std::ranges::count(hits, collider, &RayHit::collider) > 0) continue;
      if (!filter.Accepts(*collider)) continue;
      const auto place = std::ranges::upper_bound(hits, *distance, {}, &RayHit::distance);
      hits.insert(place, {collider, ray.At(*distance), *distance});
    }
    return true;
  });
  return hits;
}

Collider* Physics::Pick(Vec2 point, const ColliderFilter& filter) {
  Collider* nearest = nullptr;
  float nearestDistance = 0;
  for (Collider* collider : CurrentGrid().At(point)) {
    const auto distance = collider->TouchDistance(point);
    if (!distance || (nearest && nearestDistance <= *distance) || !filter.Accepts(*collider)) continue;
    nearest = collider;
    nearestDistance = *distance;
  }
  return nearest;
}

const ColliderGrid& Physics::CurrentGrid() {
  Physics& physics = PerRun<Physics>();
  for (const Handle<Collider>& collider : physics._moved) {
    // Refile clears the flag, so one that was refiled since it moved is skipped, as is one that is
    // gone.
    if (collider && collider->_moved) collider->Refile();
  }
  physics._moved.clear();
  return physics._grid;
}
