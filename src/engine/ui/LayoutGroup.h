#pragma once

#include <span>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

struct Padding {
  static constexpr Padding All(float width) { return {width, width, width, width}; }

  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
  bool operator==(const Padding&) const = default;

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// Keeps its object out of its parent's layout.
class IgnoreLayout : public Component {};

// Places the rectangles of its object's active children. It does so before a frame is drawn, whenever they,
// their sizes, its own size or a setting have changed.
class LayoutGroup : public Component {
 public:
  const Padding& GetPadding() const { return _padding; }
  void SetPadding(Padding padding) { SetProperty(_padding, padding); }
  // Where the children gather when there is room to spare: (0, 0) is the bottom left, (1, 1) the top right.
  Vec2 ChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(Vec2 alignment) { SetProperty(_childAlignment, alignment); }
  // Makes its own rectangle follow its preferred size.
  void SetFitsContent(bool width, bool height);

  // What the children need, padding included.
  virtual Vec2 PreferredSize() const = 0;

  // Brings the layout up to date now. Returns whether anything had to be done.
  bool Rebuild();
  static void RebuildAll();

 protected:
  virtual void Arrange() = 0;

  std::span<const Handle<RectTransform>> Children() const { return _children; }
  // `topLeft` is measured from the group's top left corner, rightwards and downwards.
  void PlaceChild(RectTransform& child, Vec2 topLeft, Vec2 size) const;

  template <class T>
  void SetProperty(T& field, const T& value) {
    if (std::exchange(field, value) != value) _dirty = true;
  }

  void OnEnable() override;
  void OnDisable() override;
  void CopyStateFrom(const Component& original) override;

 private:
  void CollectChildren();
  void FitContent();

  Padding _padding;
  Vec2 _childAlignment{0.5f};
  bool _fitsWidth = false;
  bool _fitsHeight = false;

  // What the last arrangement was made for.
  // Handles, since a new child may be given the memory of the one it replaces.
  std::vector<Handle<RectTransform>> _children;
  std::vector<Vec2> _childSizes;
  Vec2 _size{0};
  bool _dirty = true;
};
