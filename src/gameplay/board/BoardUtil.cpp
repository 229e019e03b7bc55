/*
 * Casts a ray from the centre of the head's cell along its direction. One function reports whether
 * the ray meets nothing, the other what it meets and where.
 */
#include "gameplay/board/BoardUtil.h"

#include <stdexcept>

#include "engine/physics/Physics.h"
#include "gameplay/board/Utility.h"

namespace Game::MainGame::Gameplay {

namespace {

std::optional<RayHit> CastAhead(const MovementData& movementData, const Object* ignored) {
  // The ray starts in the arrow's own cell, so its own colliders have to be passed over. A null
  // `ignored` matches no collider.
  const auto isPassed = [mover = movementData.mover.Get(), ignored](const Collider& collider) {
    return &collider.GetObject() == mover || &collider.GetObject() == ignored;
  };
  return Physics::Raycast(Utility::GridToLocal(movementData.position), movementData.GetDir3(),
                          {.ignore = isPassed});
}

}  // namespace

bool BoardUtil::IsAheadClear(const MovementData& movementData, const Object* ignored) {
  return !CastAhead(movementData, ignored);
}

BoardUtil::Intersection BoardUtil::GetIntersectPoint(const MovementData& movementData) {
  const auto hit = CastAhead(movementData, nullptr);
  if (!hit) throw std::logic_error("No intersection found");
  return {hit->point, hit->collider->GetObject()};
}

}  // namespace Game::MainGame::Gameplay
