/*
 * Works out a rectangle's size and anchor point from its parent's rectangle and stores both.
 * Changes to anchors, pivot or size delta go through Refresh at once, which moves the object with
 * its anchors and passes a new size on to the children, so Size needs no later pass to be up to
 * date.
 */
#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

RectTransform& RectOf(Object& object) { return object.GetOrAdd<RectTransform>(); }
RectTransform& RectOf(const Component& component) { return RectOf(component.GetObject()); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  Refresh();
  // A new pivot shifts the local rectangle without changing its size, from -50..50 to 0..100 for
  // instance, and Refresh alone would not tell the children.
  RefreshChildren();
}

Vec2 RectTransform::AnchoredPosition() const { return GetObject().LocalPosition() - _anchorPoint; }

void RectTransform::SetAnchoredPosition(Vec2 position) {
  GetObject().SetLocalPosition(_anchorPoint + position);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  _sizeDelta = sizeDelta;
  Refresh();
}

void RectTransform::SetSize(Vec2 size) {
  // Takes off what the anchors already span: 300 wanted in a parent of 400, with anchors at 0 and
  // 1, gives a delta of -100.
  SetSizeDelta(size - (_anchorMax - _anchorMin) * ParentRect().Size());
}

Rect RectTransform::CanvasRect() const {
  const Affine& toCanvas = GetObject().ToWorld();
  // Adds up what both sides reach along each canvas axis, so a square of 100 turned by 45 degrees
  // is about 141 wide. Without the absolute values, turned or mirrored sides would cancel out.
  const Vec2 extent = glm::abs(toCanvas.x) * _size.x + glm::abs(toCanvas.y) * _size.y;
  return Rect::Around(toCanvas.Point(LocalRect().Center()), extent);
}

Vec2 RectTransform::ScreenCenter() const { return Canvas::CanvasToScreen(CanvasRect().Center()); }

Vec2 RectTransform::ScreenToLocal(Vec2 screenPosition) const {
  return GetObject().ToWorld().InversePoint(Canvas::ScreenToCanvas(screenPosition));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPosition) const {
  // Scaled to nothing, it would map every point to its pivot.
  const Affine& toCanvas = GetObject().ToWorld();
  if (toCanvas.x == Vec2(0) || toCanvas.y == Vec2(0)) return false;
  return LocalRect().Contains(ScreenToLocal(screenPosition));
}

void RectTransform::CopyStateFrom(const Component& original) {
  const auto& other = static_cast<const RectTransform&>(original);
  _anchorMin = other._anchorMin;
  _anchorMax = other._anchorMax;
  _pivot = other._pivot;
  _sizeDelta = other._sizeDelta;
  Refresh();
  // Needs the anchor point that Refresh has just worked out for this object's own parent, which
  // may differ from the original's.
  SetAnchoredPosition(other.AnchoredPosition());
  RefreshChildren();
}

Rect RectTransform::ParentRect() const {
  const Object* parent = GetObject().Parent();
  const RectTransform* rect = parent ? parent->Find<RectTransform>() : nullptr;
  return rect ? rect->LocalRect() : Rect{};
}

void RectTransform::Refresh() {
  const Rect parent = ParentRect();
  const Vec2 span = (_anchorMax - _anchorMin) * parent.Size();
  const Vec2 anchorPoint = parent.min + _anchorMin * parent.Size() + span * _pivot;
  if (anchorPoint != _anchorPoint) {
    // Read while the old anchor point is still stored, so that the offset from the anchors
    // survives the move.
    const Vec2 position = AnchoredPosition();
    _anchorPoint = anchorPoint;
    SetAnchoredPosition(position);
  }
  // Stores the new size and compares the old one with it. An unchanged size ends the walk down the
  // tree here.
  if (std::exchange(_size, span + _sizeDelta) != span + _sizeDelta) RefreshChildren();
}

void RectTransform::RefreshChildren() {
  for (int i = 0; i < GetObject().ChildCount(); ++i) {
    if (auto* child = GetObject().Child(i).Find<RectTransform>()) child->Refresh();
  }
}
