/*
 * Launches the engine for each test and steps it by fixed frames, so that waiting costs virtual
 * time only.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <stdexcept>

#include "support/LaunchTime.h"

EngineTest::EngineTest() { Relaunch(); }

EngineTest::~EngineTest() { _engine.reset(); }

void EngineTest::Relaunch() {
  _engine.reset();
  WatchNextRun();
  _engine.emplace(EngineOptions{.dataDir = _dataDir.Path(), .wallClock = TEST_LAUNCH_TIME});
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) _engine->Step(_frameTime);
}

void EngineTest::RunFor(Seconds duration) {
  // The small deduction absorbs rounding: 150 ms at 60 frames a second is 9 frames, and a quotient
  // a hair above 9 must not become 10.
  RunFrames(static_cast<int>(std::ceil(duration / _frameTime - 1e-3f)));
}

void EngineTest::RunUntil(const std::function<bool()>& condition, Seconds limit) {
  const double deadline = Time::Now(Clock::Real) + limit.count();
  while (!condition()) {
    if (Time::Now(Clock::Real) >= deadline) throw std::runtime_error("The condition never came true.");
    RunFrames();
  }
}
