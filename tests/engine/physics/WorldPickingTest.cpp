/*
 * Checks that a click on the screen finds a collider in the world through the camera and is handed
 * up to a handler on a parent object.
 */
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

namespace {

struct ClickCounter : Component, IPointerClickHandler {
  void OnPointerClick(const PointerEvent&) override { ++clicks; }

  int clicks = 0;
};

using WorldPickingTest = EngineTest;

TEST_F(WorldPickingTest, AClickReachesTheHandlerAboveTheColliderThatTheCameraShowsThere) {
  auto& camera = Object::Create("Camera").Add<Camera>();
  camera.GetObject().SetPosition({30, 40});
  Object& piece = Object::Create("Piece");
  piece.SetPosition({31, 42});
  piece.AddChild("Shape").Add<CircleCollider>(0.5f);
  const auto& counter = piece.Add<ClickCounter>();

  // Only the first point is within 0.5 of the piece. The last mirrors it about the camera's height
  // of 40, where a click with its vertical axis upside down would land.
  for (Vec2 point : {Vec2(31.4f, 42), Vec2(31.6f, 42), Vec2(31, 38)}) {
    Input::QueueTouchDown(0, camera.WorldToScreen(point));
    Input::QueueTouchUp(0, camera.WorldToScreen(point));
    RunFrames(2);
    EXPECT_EQ(counter.clicks, 1);
  }
}

}  // namespace
