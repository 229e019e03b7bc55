#pragma once

#include "engine/core/Color.h"
#include "engine/ui/RectTransform.h"

class Batcher;

// Something drawn in its object's rectangle, on the canvas above it. An object has one at most.
class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  // Whether it keeps touches from what lies beneath. Unless told otherwise, it lets them through.
  bool IsRaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  // The batcher's transform is the object's. `tint` comes from the groups and buttons above it.
  virtual void Draw(Batcher& batcher, const Rect& rect, Color tint) = 0;

 protected:
  void OnCreate() override { RectOf(*this); }
  void CopyStateFrom(const Component& original) override {
    const auto& other = static_cast<const Graphic&>(original);
    _color = other._color;
    _raycastTarget = other._raycastTarget;
  }

 private:
  Color _color;
  bool _raycastTarget = false;
};
