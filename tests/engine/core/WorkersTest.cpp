/*
 * Checks that work done on other threads ends its task on the main thread, and only when a frame
 * runs. Results, failures and waiting coroutines all come back that way, and quitting stops work
 * that is still out.
 */
#include <atomic>
#include <thread>

#include "engine/core/Workers.h"
#include "support/EngineTest.h"

namespace {

using WorkersTest = EngineTest;

// The thread that a flow waiting for the work goes on in.
Task<std::thread::id> ResumedOn(Task<> work) {
  co_await work;
  co_return std::this_thread::get_id();
}

TEST_F(WorkersTest, HandsBackResultsAndFailuresToTheMainThreadOnALaterFrame) {
  std::atomic<int> worked = 0;
  const auto thread = Workers::Compute<std::thread::id>([&](auto) {
    ++worked;
    return std::this_thread::get_id();
  });
  const auto failure = Workers::Run([&](auto) {
    ++worked;
    throw std::out_of_range("broken");
  });
  const auto resumed = ResumedOn(Workers::Run([&](auto) { ++worked; }));
  while (worked < 3) std::this_thread::yield();
  std::this_thread::sleep_for(10ms);  // Time for the threads to hand back.
  // The work is over, but no frame has run since it was begun, so no task may have ended yet.
  EXPECT_FALSE(thread.IsDone());
  EXPECT_FALSE(failure.IsDone());
  EXPECT_FALSE(resumed.IsDone());

  EXPECT_NE(Await(thread), std::this_thread::get_id());
  EXPECT_THROW(Await(failure), std::out_of_range);
  EXPECT_EQ(Await(resumed), std::this_thread::get_id());
}

TEST_F(WorkersTest, QuittingStopsTheWorkThatIsOut) {
  std::atomic<int> stopped = 0;
  for (int job = 0; job < 3; ++job) {
    // This work ends only when it is asked to stop. Relaunch must therefore ask and also wait, or
    // the count read after it would fall short.
    Workers::Run([&](const std::stop_token& stop) {
      while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
      ++stopped;
    }).Forget();
  }
  RunFrames();
  Relaunch();
  EXPECT_EQ(stopped, 3);
}

}  // namespace
