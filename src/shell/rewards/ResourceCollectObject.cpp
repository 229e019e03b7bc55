/*
 * Moves one icon through its whole flight: placed at scale 0, popped up, held briefly, flown to
 * the target and deactivated.
 */
#include "shell/rewards/ResourceCollectObject.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/tween/Motion.h"

namespace Game::MainGame {

Task<> ResourceCollectObject::Collect(Handle<RectTransform> from, Handle<RectTransform> to) {
  Object& icon = GetObject();
  AppearNear(from);
  co_await Motion::Scale(icon, 1, 200ms, Ease::OutBack).Play(WhileAlive());
  // A random pause for each icon, so that icons started together do not fly as one clump.
  co_await Delay(1ms * Random::Range(50, 250), WhileAlive());
  const auto place = [&icon](Vec2 position) { icon.SetPosition(position); };
  // Both ends are read once, here: a target that moves during the flight is not followed.
  co_await Motion::Value(icon.Position(), to->GetObject().Position(), 700ms, Ease::InSine, place)
      .Play(WhileAlive());
  icon.SetActive(false);
}

// `from` hangs from anchors of its own in another panel, so its place is taken through the canvas.
void ResourceCollectObject::AppearNear(Handle<RectTransform> from) {
  GetObject().SetLocalScale(0);
  RectTransform& rect = RectOf(*this);
  rect.SetAnchoredPosition(Vec2(0));
  if (from) GetObject().SetPosition(from->GetObject().Position());
  const auto radius = static_cast<float>(Random::Range(50, 120));
  // Added to the place just set, so the icon lands within `radius` of it, not on a ring around it.
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Random::InsideUnitCircle() * radius);
}

}  // namespace Game::MainGame
