/*
 * Checks the overlay that covers the screen during a switch: triggers that overlap each other or a
 * closing, the progress bar and the moving caption.
 */
#include <gmock/gmock.h>

#include "support/EngineTest.h"
#include "support/PlainTransition.h"

namespace {

class TransitionerTest : public EngineTest {
 protected:
  // The overlay is installed as a member, before this body gives it a first frame.
  TransitionerTest() { RunFrames(); }

  Game::Modules::Transition::Transitioner& _overlay = PlainTransition::Install();
};

TEST_F(TransitionerTest, ASecondTriggerNeitherWaitsNorResetsTheBar) {
  const Task<> first = _overlay.Trigger(true);
  _overlay.SetProgress(1);
  // After 20 frames the bar is just short of full and the next frame takes it past 0.99, so a
  // reset by the second trigger would show.
  RunFrames(20);
  EXPECT_LT(_overlay._progressBar->FillAmount(), 0.99f);
  EXPECT_TRUE(_overlay.Trigger(false).IsDone());
  RunFrames();
  EXPECT_GT(_overlay._progressBar->FillAmount(), 0.99f);
  EXPECT_FALSE(first.IsDone());

  Await(_overlay.Release());
  EXPECT_FALSE(_overlay.IsCovering());
  EXPECT_FALSE(_overlay.Trigger(false).IsDone());
  EXPECT_FALSE(_overlay._loadingObj->IsActiveSelf());
  EXPECT_EQ(_overlay._progressBar->FillAmount(), 0);
}

TEST_F(TransitionerTest, ATriggerDuringTheClosingCoversTheScreenAgain) {
  Await(_overlay.Trigger(true));
  const Task<> closing = _overlay.Release();
  RunFor(200ms);
  const Task<> again = _overlay.Trigger(false);
  EXPECT_FALSE(again.IsDone());
  Await(again);
  // The interrupted closing still finishes its task, so its caller is not left waiting.
  EXPECT_TRUE(closing.IsDone() && _overlay.IsCovering());
  EXPECT_TRUE(_overlay.Trigger(false).IsDone());
}

TEST_F(TransitionerTest, TheCaptionsDotsCycle) {
  _overlay.Trigger(true).Forget();
  RunFor(250ms);
  // The cycle has three captions, so the fourth look finds the first again.
  for (const char* caption : {"Loading", "Loading.", "Loading..", "Loading"}) {
    RunFor(520ms);
    EXPECT_EQ(_overlay._progressText->GetObject().Get<Text>().GetText(), caption);
  }
}

}  // namespace
