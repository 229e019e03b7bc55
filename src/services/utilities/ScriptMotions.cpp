/*
 * Moves objects and rectangles over time by jittering them, easing them toward a point or
 * scrolling a view to them. Place pairs a target with one getter and one setter, so Jitter and
 * Glide are written once and the public functions only choose which position is moved. Both loops
 * test the target again at each step because it may be destroyed while they wait, and Place::Set
 * drops a write to a target that is gone.
 */
#include "services/utilities/ScriptMotions.h"

#include "engine/core/Random.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace Game::Modules::Utilities::ScriptExtension {
namespace {

// One of the positions that a target has.
template <class Target>
struct Place {
  // Unlike Set, this has no check of its own, so the target must be alive; Glide tests that before
  // each step's reads.
  Vec2 Get() const { return (*target.*get)(); }
  void Set(Vec2 position) const {
    if (target) (*target.*set)(position);
  }

  Handle<Target> target;
  Vec2 (Target::*get)() const;
  void (Target::*set)(Vec2);
};

Place<Object> InWorld(Handle<Object> target) { return {target, &Object::Position, &Object::SetPosition}; }

Place<Object> InParent(Handle<Object> target) {
  return {target, &Object::LocalPosition, &Object::SetLocalPosition};
}

Place<RectTransform> Anchored(Handle<RectTransform> target) {
  return {target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition};
}

template <class Target>
Task<> Jitter(Place<Target> place, float time, float hold, float amplitude, Vec2 rest,
              CancellationToken token) {
  place.Set(rest);
  // The hold counts against time: with a time of 1 and a hold of 0.4, the target jitters for about
  // the last 0.6 seconds.
  for (float held = 0; time > 0 && place.target; time -= Time::FIXED_STEP) {
    if (held > hold) {
      // Each offset starts from rest, not from the current position, so the jitter cannot drift
      // away.
      place.Set(rest + ::Random::InsideUnitCircle() * amplitude);
    } else {
      held += Time::FIXED_STEP;
    }
    co_await NextFixedStep(token);
  }
  place.Set(rest);
}

template <class Target>
Task<> Glide(Place<Target> place, float lerp, Vec2 destination, float min, CancellationToken token) {
  // With a lerp of 0.5, a min of 1 and 8 to go, the steps leave 4, 2 and 1, and then the loop
  // ends. A lerp of 0 would never bring the target nearer.
  while (place.target && glm::distance(place.Get(), destination) > min) {
    // The clamp keeps a lerp above 1 from overshooting the destination.
    place.Set(Lerp(place.Get(), destination, Clamp01(lerp)));
    co_await NextFixedStep(token);
  }
  place.Set(destination);
}

Task<> Scroll(Handle<ScrollView> view, Handle<RectTransform> target, Seconds duration) {
  co_await NextFrame(view->WhileAlive());
  // The target may have been destroyed during the wait, and the height is a divisor below.
  if (!target || view->content->Size().y == 0) co_return;
  const float depth = std::abs(target->AnchoredPosition().y) + target->Size().y / 2;
  // Position 1 is the top. A target anchored at -300 with a height of 100, in content 1000 high,
  // has a depth of 350 and a goal of 0.65.
  const float goal = 1 - depth / std::abs(view->content->Size().y);
  Motion::Value(view->VerticalNormalizedPosition(), goal, duration, Ease::Linear, [view](float position) {
    view->SetVerticalNormalizedPosition(position);
  }).Play(view->WhileAlive());
}

}  // namespace

Task<> Shake(Handle<Object> target, float time, float freqency, float amplitude, Vec2 defaultPosition,
             CancellationToken token) {
  return Jitter(InParent(target), time, freqency, amplitude, defaultPosition, token);
}

Task<> Shake(Handle<RectTransform> target, float time, float freqency, float amplitude, Vec2 defaultPosition,
             CancellationToken token) {
  return Jitter(Anchored(target), time, freqency, amplitude, defaultPosition, token);
}

Task<> LerpPosition(Handle<Object> target, float lerp, Vec2 destination, float min, CancellationToken token) {
  return Glide(InWorld(target), lerp, destination, min, token);
}

Task<> LerpLocalPosition(Handle<Object> target, float lerp, Vec2 destination, float min,
                         CancellationToken token) {
  return Glide(InParent(target), lerp, destination, min, token);
}

Task<> LerpPosition(Handle<RectTransform> target, float lerp, Vec2 destination, float min,
                    CancellationToken token) {
  return Glide(Anchored(target), lerp, destination, min, token);
}

void ScrollTo(Handle<ScrollView> view, Handle<RectTransform> target, Seconds duration) {
  if (view && target) Scroll(view, target, duration).Forget();
}

Vec2 GetAnchoredPositionRelativeToCanvas(const RectTransform& rect) {
  const Object* root = nullptr;
  // The walk goes on past the first canvas it meets, so among nested canvases the outermost one
  // counts.
  for (const Object* object = &rect.GetObject(); object; object = object->Parent()) {
    if (object->Find<Canvas>()) root = object;
  }
  return root ? root->ToWorld().InversePoint(rect.GetObject().Position()) : rect.AnchoredPosition();
}

}  // namespace Game::Modules::Utilities::ScriptExtension
