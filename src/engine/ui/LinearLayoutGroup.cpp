/*
 * Sets the children one after another along one axis and aligns each by itself across the other.
 */
#include "engine/ui/LinearLayoutGroup.h"

Vec2 LinearLayoutGroup::PreferredSize() const {
  const int across = 1 - _along;
  Vec2 size(0);
  for (const Handle<RectTransform>& child : Children()) {
    // The first child has no spacing before it: widths 100 and 50 with spacing 10 need 160, before
    // padding.
    size[_along] += child->Size()[_along] + (child == Children().front() ? 0 : _spacing);
    size[across] = std::max(size[across], child->Size()[across]);
  }
  return size + Vec2(GetPadding().Horizontal(), GetPadding().Vertical());
}

void LinearLayoutGroup::Arrange() {
  const Vec2 size = RectOf(*this).Size();
  const Vec2 corner(GetPadding().left, GetPadding().top);
  const Vec2 room = size - Vec2(GetPadding().Horizontal(), GetPadding().Vertical());
  // Alignment counts upwards but places are measured downwards, so y is turned round.
  const Vec2 alignment(ChildAlignment().x, 1 - ChildAlignment().y);
  // With width 300, preferred width 170, left padding 5 and alignment 0.5, a row starts at 5 + 65
  // = 70.
  float next = (corner + (size - PreferredSize()) * alignment)[_along];
  for (const Handle<RectTransform>& child : Children()) {
    Vec2 topLeft = corner + (room - child->Size()) * alignment;
    topLeft[_along] = next;
    PlaceChild(*child, topLeft, child->Size());
    next += child->Size()[_along] + _spacing;
  }
}
