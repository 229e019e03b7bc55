#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

// The canvas orders of the program, from the bottom up, in one list so that what lies over what is read in
// one place. Every folder that makes a canvas can see this one.
enum class CanvasLayer : int {
  // The scenes, and the panels that open on them.
  Scene = 0,
  // Above the panels, whose scrims would dim it, and below the transition.
  Confetti = 300,
  // The transition between scenes, and what the launch shows when it fails, just over it.
  Transition = 400,
  LaunchFailure = 410,
  // What is shown while an advertisement is awaited: over the transition, under the advertisement itself.
  WaitOverlay = 500,
  // The sparkle under a finger, over all of the game's own canvases.
  TouchEffect = 600,
  // The advertisements, which belong to the system, and the system's notices above them.
  BannerAd = 1000,
  FullScreenAd = 1001,
  Toast = 1002,
  // Over everything, advertisements too.
  Console = 2000,
};

// The root of a tree of UI objects, as large as the screen and drawn over the world, parents before children.
// Below it, world positions are canvas units from the centre of the screen, y up.
class Canvas final : public Component {
 public:
  // All of this is in view on every screen; the longer side gets the rest.
  static constexpr Vec2 REFERENCE_SIZE{1080, 1920};

  explicit Canvas(CanvasLayer layer = CanvasLayer::Scene) : _sortingOrder(static_cast<int>(layer)) {}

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
  // The frame loop's last step before drawing.
  static void UpdateLayout();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _sortingOrder;
};
