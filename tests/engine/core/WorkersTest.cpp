#include <atomic>
#include <thread>

#include "engine/core/Workers.h"
#include "support/EngineTest.h"

namespace {

using WorkersTest = EngineTest;

TEST_F(WorkersTest, HandsBackResultsAndFailuresOnALaterFrame) {
  const auto thread = Workers::Compute<std::thread::id>([](auto) { return std::this_thread::get_id(); });
  const auto failure = Workers::Run([](auto) { throw std::out_of_range("broken"); });
  EXPECT_FALSE(thread.IsDone());
  EXPECT_NE(Await(thread), std::this_thread::get_id());
  EXPECT_THROW(Await(failure), std::out_of_range);
}

TEST_F(WorkersTest, QuittingStopsTheWorkThatIsOut) {
  std::atomic<int> stopped = 0;
  for (int job = 0; job < 3; ++job) {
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
