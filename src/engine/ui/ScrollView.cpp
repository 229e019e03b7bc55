/*
 * Scrolls by moving the content's anchored y between 0, its top, and Range, its bottom. Drags,
 * glides and set positions all pass through ScrollBy, which keeps them in that range. OnDrag
 * measures a speed, and Update slows it down and moves the content by it once the drag has ended.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"

namespace {
constexpr float GLIDE_FRICTION = 4;
// A finger that rests before it lifts throws nothing.
constexpr float HOLD_FRICTION = 20;
constexpr float REST_SPEED = 5;
}  // namespace

float ScrollView::VerticalNormalizedPosition() const {
  return 1 - InverseLerp(0, Range(), content->AnchoredPosition().y);
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
  _speed = 0;
  // With content of 1500 in a view of 500 the range is 1000, so position 0.25 puts y at 750.
  ScrollBy((1 - position) * Range() - content->AnchoredPosition().y);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const RectTransform& view = RectOf(*this);
  const float distance =
      view.ScreenToLocal(event.position).y - view.ScreenToLocal(event.position - event.delta).y;
  _dragging = true;
  // A drag against an end throws nothing, or the content could glide on once it grows.
  if (!ScrollBy(distance)) {
    _speed = 0;
  } else if (const float elapsed = Time::Delta(Clock::Real); elapsed > 0) {
    _speed = distance / elapsed;
  }
}

void ScrollView::Update() {
  const float elapsed = Time::Delta(Clock::Real);
  // Decay by elapsed time does not depend on the frame rate: a glide keeps about 37 percent of its
  // speed after a quarter of a second.
  _speed *= std::exp(-(_dragging ? HOLD_FRICTION : GLIDE_FRICTION) * elapsed);
  if (std::abs(_speed) < REST_SPEED) _speed = 0;
  if (!_dragging && !ScrollBy(_speed * elapsed)) _speed = 0;
}

float ScrollView::Range() const { return std::max(content->Size().y - RectOf(*this).Size().y, 0.0f); }

bool ScrollView::ScrollBy(float distance) {
  const Vec2 position = content->AnchoredPosition();
  const float wanted = position.y + distance;
  const float kept = std::clamp(wanted, 0.0f, Range());
  content->SetAnchoredPosition({position.x, kept});
  // Clamping returns a value within the range unchanged, so the exact comparison is reliable.
  return kept == wanted;
}
