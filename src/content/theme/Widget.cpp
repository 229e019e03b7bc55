/*
 * Turns the placing words of Widget into anchors, sizes and positions of a rectangle. At, Stretch
 * and Across all go through Anchor, which needs an object that has a parent.
 */
#include "content/theme/Widget.h"

#include <stdexcept>

namespace theme {
namespace {

RectTransform& Anchor(Object& object, Vec2 min, Vec2 max) {
  // A layout group would go on moving its child, so a child placed by hand is told to ignore it.
  if (object.Parent()->Find<LayoutGroup>()) object.GetOrAdd<IgnoreLayout>();
  RectTransform& rect = RectOf(object);
  rect.SetAnchors(min, max);
  return rect;
}

}  // namespace

void placing::At(Object& object, Vec2 anchor, Vec2 offset) {
  Anchor(object, anchor, anchor).SetAnchoredPosition(offset);
}

void placing::Stretch(Object& object, Padding margins) {
  RectTransform& rect = Anchor(object, BOTTOM_LEFT, TOP_RIGHT);
  rect.SetSizeDelta({-margins.Horizontal(), -margins.Vertical()});
  // Uneven margins shift the centre by half their difference: 84 on the left and 24 on the right
  // make the width 108 less and move the centre 30 to the right.
  rect.SetAnchoredPosition(Vec2(margins.left - margins.right, margins.bottom - margins.top) / 2.0f);
}

void placing::Across(Object& object, Vec2 anchor, float offset, float height) {
  RectTransform& rect = Anchor(object, {0, anchor.y}, {1, anchor.y});
  // With the anchors on both sides, a width of 0 means exactly as wide as the parent.
  rect.SetSizeDelta({0, height});
  rect.SetAnchoredPosition({0, offset});
}

Object& placing::Part(const Object& object, std::string_view name) {
  if (Object* part = object.FindDescendant(name)) return *part;
  throw std::logic_error(object.Name() + " has no part called " + std::string(name) + ".");
}

Widget<RectTransform> Box(Object& parent, std::string name) {
  return Place(parent.AddChild(std::move(name)));
}

Widget<RectTransform> Place(Object& object) { return Widget(RectOf(object)); }

}  // namespace theme
