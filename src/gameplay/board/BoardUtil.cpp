#include "gameplay/board/BoardUtil.h"

#include <stdexcept>

#include "engine/physics/Physics.h"
#include "gameplay/board/Utility.h"

namespace Game::MainGame::Gameplay {

namespace {

std::optional<RayHit> CastAhead(const MovementData& movement, const Object* ignored) {
  const auto isPassed = [mover = movement.mover.Get(), ignored](const Collider& collider) {
    return &collider.GetObject() == mover || &collider.GetObject() == ignored;
  };
  return Physics::Raycast(Utility::GridToLocal(movement.position), movement.GetDir3(), {.ignore = isPassed});
}

}  // namespace

bool BoardUtil::IsAheadClear(const MovementData& movement, const Object* ignored) {
  return !CastAhead(movement, ignored);
}

BoardUtil::Intersection BoardUtil::GetIntersectPoint(const MovementData& movement) {
  const auto hit = CastAhead(movement, nullptr);
  if (!hit) throw std::logic_error("No intersection found");
  return {hit->point, hit->collider->GetObject()};
}

}  // namespace Game::MainGame::Gameplay
