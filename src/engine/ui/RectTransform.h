#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Gives an object a rectangle that hangs from its parent's. Anchors and pivot are fractions, (0, 0) being the
// bottom left. The pivot sits at the object's own position, so moving and scaling the object work as
// anywhere.
class RectTransform final : public Component {
 public:
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  // Anchors that lie apart stretch the rectangle with its parent. The anchored position is kept.
  void SetAnchors(Vec2 min, Vec2 max);

  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // How much larger it is than the span of its anchors.
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);

  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size);

  // In the object's own space.
  Rect LocalRect() const { return {-_pivot * _size, (1.0f - _pivot) * _size}; }
  // The bounds in canvas units.
  Rect CanvasRect() const;
  Vec2 ScreenCenter() const;
  Vec2 ScreenToLocal(Vec2 screenPosition) const;
  bool ContainsScreenPoint(Vec2 screenPosition) const;

 protected:
  void OnEnable() override { Refresh(); }
  void OnReparented() override { Refresh(); }
  void CopyStateFrom(const Component& original) override;

 private:
  Rect ParentRect() const;
  void Refresh();
  void RefreshChildren();

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _sizeDelta{100};
  // Worked out from the parent's rectangle.
  Vec2 _anchorPoint{0};
  Vec2 _size{100};
};

// The object's rectangle, added if it has none.
RectTransform& RectOf(Object& object);
RectTransform& RectOf(const Component& component);
