/*
 * Rebuilds the enabled groups in rounds until a round finds nothing to do or the limit is reached.
 * Each group compares its children and sizes with those of its last arrangement, and if they
 * differ, fits its own rectangle and lets the derived class arrange the children.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Object.h"

namespace {

// A group that changes size unsettles those around it and in it, so nested groups take a few rounds.
constexpr int MAX_ROUNDS = 8;

struct RunningGroups {
  std::vector<LayoutGroup*> groups;
};

RectTransform* LaidOutRect(const Object& child) {
  // IgnoreLayout counts by being there, enabled or not. A child hidden only by an object above it
  // keeps its place.
  return child.IsActiveSelf() && !child.Find<IgnoreLayout>() ? child.Find<RectTransform>() : nullptr;
}

}  // namespace

void LayoutGroup::SetFitsContent(bool width, bool height) {
  SetProperty(_fitsWidth, width);
  SetProperty(_fitsHeight, height);
}

bool LayoutGroup::Rebuild() {
  // Must come before the test, since this is what notices changed children and marks the group
  // dirty.
  CollectChildren();
  if (!_dirty && _size == RectOf(*this).Size()) return false;
  FitContent();
  Arrange();
  // Taken after fitting, so the group's own change of size does not count as news in the next
  // round.
  _size = RectOf(*this).Size();
  _dirty = false;
  return true;
}

void LayoutGroup::RebuildAll() {
  bool changed = true;
  for (int round = 0; changed && round < MAX_ROUNDS; ++round) {
    changed = false;
    for (LayoutGroup* group : PerRun<RunningGroups>().groups) changed |= group->Rebuild();
  }
}

void LayoutGroup::PlaceChild(RectTransform& child, Vec2 topLeft, Vec2 size) const {
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(size);
  // Turns the downward offset into an upward one, then goes from the bottom left corner to the
  // pivot: (10, 20) with size 100 by 50 and a centred pivot gives (10, -70) + (50, 25) = (60,
  // -45).
  child.SetAnchoredPosition(Vec2(topLeft.x, -topLeft.y - size.y) + child.Pivot() * size);
}

void LayoutGroup::OnEnable() {
  PerRun<RunningGroups>().groups.push_back(this);
  _dirty = true;
}

void LayoutGroup::OnDisable() { std::erase(PerRun<RunningGroups>().groups, this); }

void LayoutGroup::CopyStateFrom(const Component& original) {
  const auto& other = static_cast<const LayoutGroup&>(original);
  SetPadding(other._padding);
  SetChildAlignment(other._childAlignment);
  SetFitsContent(other._fitsWidth, other._fitsHeight);
}

void LayoutGroup::CollectChildren() {
  std::size_t count = 0;
  for (int i = 0; i < GetObject().ChildCount(); ++i) {
    RectTransform* child = LaidOutRect(GetObject().Child(i));
    if (!child) continue;
    if (count == _children.size()) {
      _children.emplace_back();
      _childSizes.emplace_back();
    }
    if (_children[count] != child) {
      _children[count] = child;
      _dirty = true;
    }
    SetProperty(_childSizes[count], child->Size());
    ++count;
  }
  // Catches children lost from the end, where those that remain all match their old entries.
  if (count != _children.size()) _dirty = true;
  _children.resize(count);
  _childSizes.resize(count);
}

void LayoutGroup::FitContent() {
  if (!_fitsWidth && !_fitsHeight) return;
  RectTransform& rect = RectOf(*this);
  const Vec2 preferred = PreferredSize();
  rect.SetSize({_fitsWidth ? preferred.x : rect.Size().x, _fitsHeight ? preferred.y : rect.Size().y});
}
