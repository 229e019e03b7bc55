#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

// Looks straight at the world from its object's position.
class Camera : public Component {
 public:
  // The running camera that was enabled last, or null. Without one the world is not drawn.
  static Camera* Main();

  // Half the height of the view, in world units.
  float OrthoSize() const { return _orthoSize; }
  void SetOrthoSize(float size) { _orthoSize = size; }
  Color Background() const { return _background; }
  void SetBackground(Color color) { _background = color; }

  Affine ToScreen() const;
  Vec2 WorldToScreen(Vec2 point) const { return ToScreen().Point(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return ToScreen().InversePoint(point); }
  Rect VisibleArea() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _orthoSize = 5;
  Color _background = Color::BLACK;
};
