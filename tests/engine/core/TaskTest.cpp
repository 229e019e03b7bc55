/*
 * Checks how coroutine tasks wait, fail and are cancelled, with time moved on frame by frame.
 * Small coroutines wait on delays, frames, conditions or completion sources, while RunFrames,
 * RunFor and Await drive the frames and _frameTime sets their length. Failures that nobody awaits
 * are collected and read with TakeFailures.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/core/CompletionSource.h"
#include "engine/core/Task.h"
#include "engine/core/Timers.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class TaskTest : public EngineTest {};

Task<> Sleep(Seconds duration, Clock clock = Clock::Game) { co_await DelayOn(clock, duration); }

Task<> FailAfter(Seconds delay, std::string message) {
  co_await Delay(delay);
  throw std::runtime_error(message);
}

class Sleeper : public Component {
 public:
  // The name is read after the wait, through the component, so the component's memory has to last
  // until then even if its object was destroyed meanwhile.
  Task<std::string> NameAfter(Seconds delay, CancellationToken token) {
    co_await Delay(delay, token);
    co_return _name;
  }

 private:
  std::string _name = "a name that is long enough to lie on the heap";
};

// Waits from its first update, and notes how many frames each wait took.
class Napper : public Component {
 public:
  std::vector<std::int64_t> frames{-1, -1};

 private:
  Task<> Nap(Wait wait, std::int64_t* taken) {
    const std::int64_t begun = Time::Frame();
    co_await wait;
    *taken = Time::Frame() - begun;
  }

  void Update() override {
    // Only the first update begins the naps; later ones would start more that write to the same
    // two places.
    if (std::exchange(_napping, true)) return;
    Nap(Delay(0s), &frames[0]).Forget();
    Nap(NextFrame(), &frames[1]).Forget();
  }

  bool _napping = false;
};

TEST_F(TaskTest, AWaitBegunInAnUpdateEndsOnALaterFrame) {
  const auto& napper = Object::Create("Napper").Add<Napper>();
  RunFrames(4);
  EXPECT_THAT(napper.frames, ElementsAre(1, 1));
}

TEST_F(TaskTest, ADelayEndsOnTheFrameThatReachesIt) {
  _frameTime = 20ms;
  const Task<> task = Sleep(500ms);
  // 24 frames of 20 ms make 480 ms, so the 25th is the one that reaches 500 ms.
  RunFrames(24);
  EXPECT_FALSE(task.IsDone());
  RunFrames();
  EXPECT_TRUE(task.IsDone());
}

TEST_F(TaskTest, OnlyRealDelaysPassWhileTimeStandsStill) {
  for (const float scale : {0.0f, -1.0f}) {
    Time::SetScale(scale);
    const double start = Time::Now(Clock::Game);
    const Task<> game = Sleep(100ms);
    // Frames run on for a real second here, ten times as long as the game delay would need.
    Await(Sleep(1s, Clock::Real));
    EXPECT_FALSE(game.IsDone()) << scale;
    EXPECT_EQ(Time::Now(Clock::Game), start) << "The game clock never runs backwards.";
  }
}

TEST_F(TaskTest, AStalledFrameMovesTheGameClockByAThirdOfASecondAtMost) {
  _frameTime = 2s;
  const Task<> game = Sleep(1s);
  RunFrames();
  EXPECT_FLOAT_EQ(Time::Delta(Clock::Game), 1 / 3.0f);
  EXPECT_FLOAT_EQ(Time::Delta(Clock::Real), 2);
  // Each frame of 2 s counts as a third of a second, so the delay of 1 s takes three frames.
  RunFrames(2);
  EXPECT_TRUE(game.IsDone());
}

TEST_F(TaskTest, AMemberTaskOutlivesItsObjectUnlessItWaitsWithItsToken) {
  auto& sleeper = Object::Create("Sleeper").Add<Sleeper>();
  const auto free = sleeper.NameAfter(1s, {});
  const auto bound = sleeper.NameAfter(1s, sleeper.WhileAlive());
  sleeper.GetObject().Destroy();

  // The cancellation has to come from the destroyed object: the delay itself would last 1 s, far
  // beyond this limit.
  EXPECT_THROW(Await(bound, 100ms), Cancelled);
  EXPECT_THAT(Await(free), testing::StartsWith("a name"));
}

TEST_F(TaskTest, NoFailureIsLostAndNoCancellationIsLogged) {
  FailAfter(10ms, "forgotten").Forget();
  (void)FailAfter(30ms, "dropped");
  const CompletionSource<> cancelled;
  cancelled.GetTask().Forget();
  cancelled.Cancel();

  const Task<> slow = Sleep(1s);
  // The wait goes on after the first failure until every task has ended, so slow is done after it.
  // The first failure is thrown, and the later one is logged instead of lost.
  EXPECT_THROW(Await(WhenAll({FailAfter(50ms, "thrown"), slow, FailAfter(70ms, "second")})),
               std::runtime_error);
  EXPECT_TRUE(slow.IsDone());
  EXPECT_THAT(TakeFailures(), ElementsAre("forgotten", "dropped", "second"));
}

TEST_F(TaskTest, AConditionThatThrowsFailsItsWaiter) {
  const Task<> waiter = []() -> Task<> {
    co_await Until([]() -> bool { throw std::runtime_error("cannot tell"); });
  }();
  EXPECT_THAT([&] { Await(waiter); }, testing::ThrowsMessage<std::runtime_error>("cannot tell"));
}

TEST_F(TaskTest, ASourceGivenANewValueCancelsWhatItsOldTokenGuarded) {
  CancellationSource source;
  // The token is a parameter and not a capture, since the lambda is gone after this line while the
  // coroutine still waits.
  const Task<> task = [](CancellationToken token) -> Task<> { co_await Delay(1s, token); }(source.Token());
  source = CancellationSource();
  EXPECT_THROW(Await(task, 100ms), Cancelled);
  EXPECT_FALSE(source.IsCancelled());
}

TEST_F(TaskTest, ACompletionSourceGivesItsFirstAnswerToEveryWaiter) {
  const CompletionSource<int> source;
  const auto doubled = [](Task<int> task) -> Task<int> { co_return 2 * co_await task; };
  const auto first = doubled(source.GetTask());
  const auto second = doubled(source.GetTask());

  EXPECT_TRUE(source.Complete(4));
  EXPECT_FALSE(source.Complete(5));
  // The waiters went on within Complete: no frame has run since, and their results are there.
  EXPECT_EQ(first.Result(), 8);
  EXPECT_EQ(second.Result(), 8);
}

TEST_F(TaskTest, ATimeOutLeavesTheTaskRunning) {
  const Task<> slow = Sleep(2s);
  // The limit passes at 1 s of 2 s, and the task left running then ends well within the second
  // limit.
  EXPECT_FALSE(Await(EndsWithin(slow, 1s)));
  EXPECT_TRUE(Await(EndsWithin(slow, 5s)));
}

TEST_F(TaskTest, QuittingFreesTheTasksThatStillWait) {
  const CompletionSource<> source;
  // The pointer is held by the coroutine's frame as a parameter, so its use count tells whether
  // the waiting tasks were freed.
  const auto hold = [](std::shared_ptr<int>, Task<> task) -> Task<> { co_await task; };
  const auto held = std::make_shared<int>();
  hold(held, source.GetTask()).Forget();
  hold(held, Sleep(1h)).Forget();

  Relaunch();
  EXPECT_EQ(held.use_count(), 1);
  // The source outlives its waiter, and completing it now must not wake a task that is gone.
  source.Complete();
}

TEST_F(TaskTest, FixedStepsAndIntervalsKeepTheirBeatAtAnyFrameRate) {
  const auto countSteps = [](int* steps, CancellationToken token) -> Task<> {
    for (;; ++*steps) co_await NextFixedStep(token);
  };
  for (const float rate : {20.0f, 60.0f, 144.0f}) {
    _frameTime = Seconds(1 / rate);
    const CancellationSource source;
    int steps = 0;
    int calls = 0;
    countSteps(&steps, source.Token()).Forget();
    CallEvery(330ms, source.Token(), [&] { ++calls; });
    RunFor(10s);
    EXPECT_NEAR(steps, 500, 1) << rate;
    // 10 s hold 30 whole beats of 330 ms. At 20 frames a second, beats counted from the frame that
    // called last would stretch to 350 ms and give only 28.
    EXPECT_EQ(calls, 30) << rate;
  }
}

TEST_F(TaskTest, ARepeatedCallSkipsTheBeatsThatAStallMissedAndOutlivesItsFailures) {
  const CancellationSource source;
  int calls = 0;
  const auto call = [&] {
    if (++calls == 1) throw std::runtime_error("first call");
  };
  // On the game clock the stalled frame would count as a third of a second and miss far fewer
  // beats.
  CallEvery(100ms, source.Token(), call, Clock::Real);
  RunFor(250ms);
  EXPECT_EQ(calls, 2);
  _frameTime = 2s;
  RunFrames();
  _frameTime = Seconds(1 / 60.0f);
  RunFor(250ms);
  EXPECT_EQ(calls, 6) << "A call at the stall, one on the frame after it, and then the beat goes on.";
  EXPECT_THAT(TakeFailures(), ElementsAre("first call"));
}

}  // namespace
