/*
 * Checks how queued touch events become the touches of each frame. Events are queued first and
 * take effect as frames run, and PhasesOf notes the phases of one finger along the way. A finger
 * shows one phase a frame, so quick events are spread over later frames.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
 protected:
  // The phases of one finger, frame by frame.
  std::vector<TouchPhase> PhasesOf(int id, int frames) {
    std::vector<TouchPhase> phases;
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames();
      for (const Touch& touch : Input::Touches()) {
        if (touch.id == id) phases.push_back(touch.phase);
      }
    }
    return phases;
  }
};

TEST_F(InputTest, TapsQuickerThanAFrameAreAllSeen) {
  for (int tap = 0; tap < 2; ++tap) {
    Input::QueueTouchDown(1, {5, 5});
    Input::QueueTouchUp(1, {5, 5});
  }
  EXPECT_TRUE(Input::Touches().empty());
  // Four events take four frames; the last two of the six show no touch and add no phase.
  EXPECT_THAT(PhasesOf(1, 6),
              ElementsAre(TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended));
}

TEST_F(InputTest, EachFingerAddsUpItsOwnMoves) {
  Input::QueueTouchDown(7, {10, 10});
  Input::QueueTouchDown(3, {50, 50});
  RunFrames();
  Input::QueueTouchMove(7, {12, 10});
  Input::QueueTouchMove(3, {50, 50});
  Input::QueueTouchMove(7, {15, 14});
  RunFrames();

  ASSERT_EQ(Input::Touches().size(), 2u);
  // Finger 7 went from (10, 10) over (12, 10) to (15, 14), which adds up to (5, 4). Finger 3 was
  // moved to where it already was, and so counts as still.
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, 4));
  EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Stationary);
  RunFrames();
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(0));
}

TEST_F(InputTest, GoingToTheBackgroundCancelsTouchesAndIgnoresWhatIsLeftOfThem) {
  Input::QueueTouchDown(1, {5, 5});
  RunFrames();
  // Lifted in the very frame that the game goes away in.
  Input::QueueTouchUp(1, {5, 5});
  // No frame runs between pausing and resuming, so the cancelled touch has to be kept for the next
  // one.
  _engine->SetPaused(true);
  _engine->SetPaused(false);
  Input::QueueTouchMove(1, {9, 9});
  Input::QueueTouchUp(1, {9, 9});
  EXPECT_THAT(PhasesOf(1, 4), ElementsAre(TouchPhase::Cancelled));
}

TEST_F(InputTest, AFingerThatComesDownTwiceEndsItsFirstTouch) {
  Input::QueueTouchDown(1, {5, 5});
  Input::QueueTouchDown(1, {90, 90});
  // The second touch waits a frame for the first to be cancelled, and so begins on the third.
  EXPECT_THAT(PhasesOf(1, 4), ElementsAre(TouchPhase::Began, TouchPhase::Cancelled, TouchPhase::Began,
                                          TouchPhase::Stationary));
}

}  // namespace
