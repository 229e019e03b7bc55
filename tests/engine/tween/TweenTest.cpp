/*
 * Plays motions on an engine with a chosen frame time and compares the values they apply with ones
 * worked out by hand. A Motion only describes a change; Play starts it and returns a Tween, the
 * handle by which it is paused, killed, replaced or awaited. Most tests let Ramp write into the
 * fixture's value and read it after a number of frames. The last test needs no engine and checks
 * the easing functions alone.
 */
#include <gmock/gmock.h>

#include "engine/scene/Object.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Motion.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
 protected:
  // The motion writes through this fixture, so a later ramp overwrites the value of an earlier
  // one.
  Motion Ramp(float from, float to, Seconds duration, Easing ease = Ease::Linear) {
    return Motion::Value(from, to, duration, std::move(ease), [this](float value) { _value = value; });
  }

  // No ramp here passes through -1, so reading it means that nothing has been applied yet.
  float _value = -1;
};

TEST_F(TweenTest, ASequenceCarriesItsRemainderAndLandsExactly) {
  _frameTime = 300ms;
  int calls = 0;
  const Tween tween =
      Motion::Sequence({Ramp(0, 1, 100ms), Motion::Call([&] { ++calls; }), Ramp(10, 0.3f, 400ms)}).Play({});
  // Of the 300ms the first ramp uses 100 and the call none. The other 200 are half of the second
  // ramp, and halfway from 10 to 0.3 is 5.15.
  RunFrames();
  EXPECT_NEAR(_value, 5.15f, 1e-4f);
  RunFrames();
  // Compared exactly: the frame overshoots the end by 100ms, and the last value must be the given
  // one, not a rounded result.
  EXPECT_EQ(_value, 0.3f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(tween.Finished().HasSucceeded());
}

TEST_F(TweenTest, ATweenEndsOnTheFrameThatReachesItsDuration) {
  _frameTime = 20ms;
  const Tween tween = Ramp(0, 1, 500ms).Play({});
  // 24 frames make 480ms and the next one exactly 500. The tween must end there and not a frame
  // later.
  RunFrames(24);
  EXPECT_TRUE(tween.IsActive());
  RunFrames();
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(_value, 1);
}

TEST_F(TweenTest, ADelayedYoyoAppliesNothingAtFirstAndEndsWhereItBegan) {
  _frameTime = 50ms;
  const Tween tween = Ramp(1, 2, 100ms).Yoyo(2).After(120ms).Play({});
  std::vector<float> values;
  while (tween.IsActive()) {
    RunFrames();
    values.push_back(_value);
  }
  // The first two frames end at 50 and 100ms, inside the delay. The third is 30ms into the ramp
  // and gives 1.3, the fourth 80ms and 1.8. At 130ms the way back has begun, giving 1.7, then 1.2,
  // and the last frame lands on 1.
  EXPECT_THAT(values,
              testing::Pointwise(testing::FloatNear(1e-4f), {-1.0f, -1.0f, 1.3f, 1.8f, 1.7f, 1.2f, 1.0f}));
}

TEST_F(TweenTest, ASequenceRunBackwardsUndoesItsLastStepFirst) {
  _frameTime = 250ms;
  const Tween tween = Motion::Sequence({Ramp(0, 1, 100ms), Ramp(10, 20, 100ms)}).Yoyo(2).Play({});
  RunFrames();
  // The way forwards takes 200ms, so 50ms of the way back are done. That is half of the second
  // ramp, from 20 down to 15.
  EXPECT_NEAR(_value, 15, 1e-4f);
  RunFrames();
  EXPECT_EQ(_value, 0);
  EXPECT_TRUE(tween.Finished().HasSucceeded());
}

TEST_F(TweenTest, ALongFrameSkipsNoCallOfALoop) {
  _frameTime = 250ms;
  std::string calls;
  const auto call = [&calls](char mark) { return Motion::Call([&calls, mark] { calls += mark; }); };
  const std::vector<std::pair<Motion, std::string>> loops{
      {Motion::Sequence({Motion::Rest(100ms), call('a')}).Repeat(7), "aaaaaaa"},
      // Calls fire on the way forwards only, and each pass forwards begins anew.
      {Motion::Sequence({call('s'), Motion::Rest(100ms), call('h'), Motion::Rest(100ms)}).Yoyo(4), "shsh"},
  };
  for (const auto& [loop, expected] : loops) {
    calls.clear();
    loop.Play({});
    RunFrames(4);
    EXPECT_EQ(calls, expected);
  }
}

TEST_F(TweenTest, APathIsWalkedAtAnEvenSpeed) {
  Vec2 point{0};
  // The path is 4 long, so half the time leads 2 along it: 1 to the right and 1 up. The repeated
  // point makes a leg of no length, which must neither take time nor upset the division.
  Motion::Path({{0, 0}, {1, 0}, {1, 0}, {1, 3}}, 1s, Ease::Linear, [&](Vec2 next) { point = next; }).Play({});
  RunFor(500ms);
  EXPECT_LT(glm::distance(point, Vec2(1, 1)), 1e-4f);
}

TEST_F(TweenTest, MovesAndTurnsBeginFromWhereTheTargetIsWhenTheyStart) {
  _frameTime = 100ms;
  Object& object = Object::Create("Target");
  Motion::Together(
      {Motion::Move(object, {10, 0}, 1s, Ease::Linear), Motion::Rotate(object, 90, 1s, Ease::Linear)})
      .After(200ms)
      .Play({});
  RunFrames();
  // Changed during the delay, after Play. The motion has to read its start when the delay is over,
  // not when it was made.
  object.SetLocalPosition({2, 0});
  object.SetLocalRotation(10);
  RunFrames(6);
  // 700ms have passed, 500 of them in the motion. Halfway from 2 to 10 is 6, and halfway from 10
  // to 90 is 50.
  EXPECT_LT(glm::distance(object.LocalPosition(), Vec2(6, 0)), 1e-4f);
  EXPECT_NEAR(object.LocalRotation(), 50, 1e-3f);
  RunFrames(6);
  EXPECT_EQ(object.LocalPosition(), Vec2(10, 0));
  EXPECT_EQ(object.LocalRotation(), 90);
}

TEST_F(TweenTest, FadesAndScalesFromAGivenStartBeginThereWhateverTheTargetHolds) {
  _frameTime = 50ms;
  Object& object = Object::Create("Target");
  Object& picture = object.AddChild("Picture");
  object.SetLocalScale(3);
  const Handle<CanvasGroup> group = object.Add<CanvasGroup>();
  group->SetAlpha(0.2f);
  const Handle<Image> image = picture.Add<Image>();
  const Tween tween = Motion::Together({Motion::Scale(object, 1.0f, 2.0f, 100ms, Ease::Linear),
                                        Motion::Scale(picture, Vec2(1, 2), Vec2(3, 0), 100ms, Ease::Linear),
                                        Motion::Fade(group, 1, 0, 100ms, Ease::Linear),
                                        Motion::Fade(image, 0, 0.5f, 100ms, Ease::Linear)})
                          .Play({});
  const auto state = [&] {
    return std::vector<float>{object.LocalScale().x, picture.LocalScale().x, picture.LocalScale().y,
                              group->Alpha(), image->Alpha()};
  };
  // No frame has run yet: Play itself applies the given starts, over the scale of 3 and the alpha
  // of 0.2 set above.
  EXPECT_THAT(state(), testing::ElementsAre(1, 1, 2, 1, 0));
  RunFrames();
  EXPECT_THAT(state(), testing::Pointwise(testing::FloatNear(1e-5f), {1.5f, 2.0f, 1.0f, 0.5f, 0.25f}));
  RunFrames();
  EXPECT_THAT(state(), testing::ElementsAre(2, 3, 0, 0, 0.5f));
  EXPECT_TRUE(tween.Finished().HasSucceeded());
}

TEST_F(TweenTest, EveryWayOfBeingKilledCancelsTheWaiter) {
  Object& owner = Object::Create("Owner");
  Object& target = Object::Create("Target");
  CancellationSource group;
  const auto follower = [target = Handle<Object>(target)](float scale) { target->SetLocalScale(scale); };
  const std::vector<Tween> tweens{Ramp(0, 1, 1s).Play({}),
                                  Ramp(0, 1, 1s).Play(owner.WhileAlive()),
                                  Ramp(0, 1, 1s).Play({}, {.group = group.Token()}),
                                  Motion::Scale(target, 2, 1s, Ease::Linear).Play({}),
                                  Motion::Value(0.0f, 1.0f, 1s, Ease::Linear, follower).Play({}),
                                  Motion::Value(0.0f, 1.0f, 1s, Ease::Linear, [](float value) {
                                    // The first moment, at 0, passes, so Play succeeds and the
                                    // exception comes in a later frame. It must end this tween
                                    // alone and be reported as a failure.
                                    if (value > 0) throw std::runtime_error("no place to put it");
                                  }).Play({})};
  const Tween bystander = Ramp(0, 1, 1s).Play({});
  std::vector<Task<>> waiters;
  // The waiters are taken before anything is killed, and a completion callback fails the test,
  // because being cancelled is not completing.
  for (const Tween& tween : tweens) waiters.push_back(tween.OnComplete([] { ADD_FAILURE(); }).Finished());

  RunFrames(3);
  tweens[0].Kill();
  owner.Destroy();
  group.Cancel();
  target.Destroy();
  for (const Task<>& waiter : waiters) EXPECT_THROW(Await(waiter, 100ms), Cancelled);
  for (const Tween& tween : tweens) EXPECT_THROW(Await(tween.Finished()), Cancelled) << "asked afterwards";
  EXPECT_NO_THROW(Await(bystander.Finished()));
  // The follower of the destroyed target leaves no failure here. Losing a target is an ordinary
  // end, unlike the exception.
  EXPECT_THAT(TakeFailures(), testing::ElementsAre("no place to put it"));

  const Tween endless = Ramp(0, 1, 1s).Repeat(Motion::FOREVER).Play({});
  const Task<> waiter = endless.Finished();
  endless.Complete();
  EXPECT_FALSE(endless.IsActive());
  EXPECT_THROW(Await(waiter), Cancelled) << "An endless tween has no end to jump to.";
}

TEST_F(TweenTest, AReplacedTweenEndsBeforeItsSuccessorAppliesItsFirstMoment) {
  _frameTime = 100ms;
  Tween stored = Ramp(0, 1, 1s).Play({});
  // Copies of a Tween refer to the same running motion, so the copy can still be asked after the
  // handle has moved on to its successor.
  const Tween before = stored;
  const Task<> waiter = before.Finished();
  RunFrames();

  CancellationSource group;
  stored.Replace(Ramp(5, 6, 1s), {}, {.group = group.Token()});
  // The successor's start is there at once, without a frame. The old tween must not write its own
  // value over it.
  EXPECT_EQ(_value, 5);
  EXPECT_FALSE(before.IsActive());
  EXPECT_THROW(Await(waiter), Cancelled);
  RunFrames();
  EXPECT_NEAR(_value, 5.1f, 1e-4f);

  group.Cancel();
  EXPECT_FALSE(stored.IsActive());
  // An empty Tween has nothing to end, and Replace then simply plays.
  EXPECT_TRUE(Tween().Replace(Ramp(7, 8, 1s), {}).IsActive());
  EXPECT_EQ(_value, 7);
}

TEST_F(TweenTest, PauseResumeRewindAndRestart) {
  const Tween tween = Ramp(0, 1, 1s).Play({});
  RunFor(250ms);
  tween.Pause();
  RunFor(1s);
  EXPECT_NEAR(_value, 0.25f, 1e-4f);
  tween.Resume();
  RunFor(250ms);
  EXPECT_NEAR(_value, 0.5f, 1e-4f) << "It goes on from where it was held.";

  tween.Rewind();
  // Rewinding goes back to the start and stays there: a second passes and the value remains 0
  // until Resume.
  RunFor(1s);
  EXPECT_EQ(_value, 0);

  tween.Resume();
  RunFor(2s);
  EXPECT_EQ(_value, 1);
  EXPECT_TRUE(tween.Finished().HasSucceeded());
  // A finished tween can be played again from its handle.
  tween.Restart();
  RunFor(250ms);
  EXPECT_NEAR(_value, 0.25f, 1e-4f);

  int calls = 0;
  const Tween called = Motion::Sequence({Motion::Call([&] { ++calls; }), Ramp(0, 1, 1s)}).Play({});
  RunFor(2s);
  called.Restart();
  EXPECT_EQ(calls, 2) << "A restart enters the motion anew.";
}

TEST(EaseTest, EasingsAndCurvesPassThroughKnownPoints) {
  // Between two bare points the curve leaves and arrives flat: at 0.25 it gives 3 * 0.0625 - 2 *
  // 0.015625 = 0.15625. The last curve in the table begins at 0.5, and before its first point it
  // holds that point's value, 1.
  const Curve smooth{{0, 0}, {1, 1}};
  const std::vector<std::pair<Easing, float>> atAQuarter{
      {Ease::InSine, 0.07612f},  {Ease::OutSine, 0.38268f},    {Ease::InOutSine, 0.14645f},
      {Ease::OutQuad, 0.4375f},  {Ease::InOutQuad, 0.125f},    {Ease::OutCubic, 0.57813f},
      {Ease::InBack, -0.06414f}, {Ease::OutBack, 0.81741f},    {Ease::InOutBack, -0.09968f},
      {smooth, 0.15625f},        {Curve::Linear(0, 1), 0.25f}, {Curve{{0.5f, 1}, {1, 1}}, 1}};
  for (const auto& [ease, expected] : atAQuarter) {
    EXPECT_NEAR(ease(0.25f), expected, 1e-4f);
    EXPECT_NEAR(ease(1), 1, 1e-5f);
  }
}

}  // namespace
