/*
 * Checks how touches become taps, holds, pans and pinches, and when the board refuses them. The
 * tests send fingers to screen positions and compare the camera's place and size, the arrows left
 * and the handler's state. Sizes are half the visible height, so a smaller number is a closer
 * view. A level's opening zoom, a pause, a press on a control and a failed level each close the
 * board to taps on their own.
 */
#include "engine/input/Pointers.h"
#include "gameplay/BoardTest.h"

namespace Game::MainGame::Gameplay {
namespace {

class GestureTest : public BoardTest {
 protected:
  // One long arrow along the middle row of 20 x 21.
  static std::string Level() { return LevelText({{{0, 10}, {19, 10}}}, R"(,"size":)" + At(20, 21)); }
  static Vec2 CameraAt() { return Camera::Main()->GetObject().Position(); }
  static float Zoom() { return Camera::Main()->OrthoSize(); }

  // The whole distance is covered in one move, which is enough to start a pan.
  void Drag(Vec2 by) {
    Press(MIDDLE);
    Move(MIDDLE + by);
    Lift(MIDDLE + by);
  }

  // The fingers start 500 pixels apart. A positive value spreads them and zooms in, a negative one
  // zooms out.
  void Spread(float pixels) {
    Press({100, 100}, 0);
    Press({100, 600}, 1);
    Move({100, 600 + pixels}, 1);
    Lift({100, 600 + pixels}, 1);
    Lift({100, 100}, 0);
  }

  // With the camera at its start this point lies on the long arrow, so a lift that counts as a tap
  // sends it off.
  static constexpr Vec2 MIDDLE{270, 585};
};

TEST_F(GestureTest, TapsWaitForTheZoomInEvenWhileTheHandlerIsHeldOff) {
  Reveal(Await(Controller().LoadLevelJson(LevelText({{{0, 0}, {0, 1}}}), 7)));
  RunFor(400ms);
  EXPECT_EQ(Zoom(), 18);
  Tap(0, 0);
  // With its object inactive the handler gets no updates of its own, yet the zoom must finish
  // between 1.4 and 1.55 seconds after the reveal, or the level would never take taps.
  Scenes::Find<GestureHandler>()->GetObject().SetActive(false);
  RunFor(1s);
  EXPECT_FALSE(GestureHandler::CanTap());
  RunFor(150ms);
  EXPECT_EQ(Zoom(), 12);
  EXPECT_EQ(ArrowsOnBoard().size(), 1u);
  Tap(0, 0);
  EXPECT_TRUE(ArrowsOnBoard().empty());
}

TEST_F(GestureTest, TheZoomInSetsOutFromTheSizeThatTheDelayLeft) {
  Reveal(Await(Controller().LoadLevelJson(LevelText({{{0, 0}, {0, 1}}}), 7)));
  RunFor(300ms);
  // Set during the delay, while the size is still at its start. The zoom must begin from 30 and
  // not from a size remembered earlier.
  GestureHandler::OrthoSize().Set(30);
  RunFor(300ms);
  EXPECT_GT(Zoom(), 29);
  RunFor(1s);
  EXPECT_EQ(Zoom(), 12);
}

TEST_F(GestureTest, PanAndPinchBeginOnLevelSeven) {
  Play(Level(), 6);
  Drag({0, 200});
  Spread(100);
  EXPECT_EQ(CameraAt(), Vec2(0));
  EXPECT_EQ(Zoom(), 23);

  Play(Level(), 7);
  Drag({100, 0});
  // The view is 2 x 23 = 46 units high on 1170 pixels. The camera goes against the finger at 0.8
  // of its speed: -0.8 x 100 x 46 / 1170 = -3.15.
  EXPECT_NEAR(CameraAt().x, -0.8f * 100 * 46 / 1170, 1e-3f);
  Spread(100);
  // Each pixel of spread takes 0.03 off the size: 23 - 0.03 x 100 = 20. Two pixels, as next, are
  // too few to count as a pinch.
  EXPECT_FLOAT_EQ(Zoom(), 20);
  Spread(2);
  EXPECT_FLOAT_EQ(Zoom(), 20);
  EXPECT_LT(CameraAt().y, 0);
  // Three pixels of spread are already a pinch.
  Spread(3);
  EXPECT_FLOAT_EQ(Zoom(), 20 - 0.03f * 3);
}

TEST_F(GestureTest, TheCameraKeepsToItsLimits) {
  Play(Level(), 7);
  // Far more than the camera may travel, so it ends at the corner of its range.
  for (int i = 0; i < 20; ++i) Drag({-250, -500});
  EXPECT_NEAR(glm::distance(CameraAt(), Vec2(9.5f, 3)), 0, 1e-3f);
  for (int i = 0; i < 20; ++i) Drag({250, 500});
  EXPECT_NEAR(glm::distance(CameraAt(), Vec2(-9.5f, -3)), 0, 1e-3f);
  // 23 - 0.03 x 560 would be 6.2, which is held at 7.
  Spread(560);
  EXPECT_EQ(Zoom(), 7);

  Play(LevelText({}, R"(,"size":)" + At(2, 1)), 7);
  EXPECT_EQ(CameraAt(), Vec2(0));
  // On so small a board 7 is also the largest size, so pinching the other way changes nothing.
  Spread(-100);
  EXPECT_EQ(Zoom(), 7);
}

TEST_F(GestureTest, APanThatEndsOnAnArrowIsNoTapButASlipIs) {
  Play(Level(), 7);
  // 21 pixels are a pan and 20 are still a tap. The pan shifts the camera along the arrow's row,
  // so the second press lands on the arrow again.
  Drag({21, 0});
  EXPECT_EQ(ArrowsOnBoard().size(), 1u);
  Drag({20, 0});
  EXPECT_TRUE(ArrowsOnBoard().empty());
}

TEST_F(GestureTest, MovingFirstCancelsAHoldAndThenPans) {
  Play(Level(), 7);
  Press(MIDDLE);
  RunFor(1100ms);
  EXPECT_EQ(GestureHandler::State(), GestureState::Hold);
  // The first move just ends the hold. The pan needs another one, even if that is a single pixel.
  Move(MIDDLE + Vec2(30, 0));
  EXPECT_EQ(GestureHandler::State(), GestureState::None);
  Move(MIDDLE + Vec2(31, 0));
  EXPECT_EQ(GestureHandler::State(), GestureState::Pan);
}

TEST_F(GestureTest, TheFingerThatStaysAfterAPinchDoesNotThrowTheCamera) {
  Play(Level(), 7);
  Press({100, 100}, 0);
  Press({400, 900}, 1);
  Lift({100, 100}, 0);
  // One pixel of pan is about 0.03 units. Measured from the fingers' midpoint at (250, 500)
  // instead, the same move would throw the camera by more than 4.
  Move({401, 900}, 1);
  EXPECT_LT(glm::length(CameraAt()), 0.1f);
}

TEST_F(GestureTest, AFingerThatMovesWhileTapsAreRefusedDoesNotThrowTheCameraAfterwards) {
  Play(Level(), 7);
  Press(MIDDLE);
  EventManager::Raise(GamePauseEvent{.isPause = true});
  // This move is not seen as a pan. After the pause the old touch must not resume, or its 300
  // pixels would arrive at once.
  Move(MIDDLE + Vec2(300, 0));
  EventManager::Raise(GamePauseEvent{.isPause = false});
  Move(MIDDLE + Vec2(301, 0));
  EXPECT_EQ(GestureHandler::State(), GestureState::None);
  EXPECT_EQ(CameraAt(), Vec2(0));
}

TEST_F(GestureTest, EachReasonToRefuseTapsIsLiftedOnlyByItsOwnCounterpart) {
  const auto pause = [](bool isPause) { EventManager::Raise(GamePauseEvent{.isPause = isPause}); };
  Reveal(Await(Controller().LoadLevelJson(Level(), 7)));
  // The opening zoom is still running, and the end of a pause must not cut it short.
  pause(false);
  EXPECT_FALSE(GestureHandler::CanTap());
  pause(true);
  RunFor(2s);
  Tap(0, 0);
  EXPECT_FALSE(GestureHandler::CanTap());
  pause(false);
  EXPECT_TRUE(GestureHandler::CanTap());

  Object& control = Object::Create("Control");
  // Points below 100 now belong to a control, so a press there closes the board until the finger
  // lifts, whatever pauses end meanwhile.
  Pointers::SetUiPicker([&](Vec2 point) { return point.y < 100 ? &control : nullptr; });
  Press({50, 50});
  pause(false);
  EXPECT_FALSE(GestureHandler::CanTap());
  Lift({50, 50});
  EXPECT_TRUE(GestureHandler::CanTap());

  // A failed level stays closed: neither the end of a pause nor a tap opens it again.
  EventManager::Raise(LevelFailedEvent{});
  pause(false);
  Tap(0, 0);
  EXPECT_FALSE(GestureHandler::CanTap());
}

}  // namespace
}  // namespace Game::MainGame::Gameplay
