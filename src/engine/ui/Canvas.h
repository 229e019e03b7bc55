#pragma once

#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

// The root of a tree of UI objects, as large as the screen and drawn over the world, parents before children.
// Below it, world positions are canvas units from the centre of the screen, y up.
class Canvas final : public Component {
 public:
  // All of this is in view on every screen; the longer side gets the rest.
  static constexpr Vec2 REFERENCE_SIZE{1080, 1920};

  explicit Canvas(int sortingOrder = 0) : _sortingOrder(sortingOrder) {}
  // A program names its orders in an enumeration of its own.
  template <class Layer>
    requires std::is_enum_v<Layer>
  explicit Canvas(Layer layer) : Canvas(static_cast<int>(layer)) {}

  // Higher orders lie on top; among equals, the canvas that was enabled last.
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);

  // Pixels to a canvas unit.
  static float ScaleFactor();
  static Vec2 Size();
  static Vec2 ScreenToCanvas(Vec2 screenPosition);
  static Vec2 CanvasToScreen(Vec2 canvasPosition);

  // After the canvases have followed a change of the screen's size or safe area.
  static Signal<>& OnResized();
  // The topmost object that takes touches there, or null.
  static Object* Pick(Vec2 screenPosition);
  // Fits the canvases to the screen and brings every layout up to date, once a frame before drawing.
  static void UpdateLayout();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void CopyStateFrom(const Component& original) override;

 private:
  int _sortingOrder;
};
