#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"

namespace {

constexpr auto LAUNCH_TIME = std::chrono::sys_days(std::chrono::year(2030) / 3 / 15) + 12h;

}  // namespace

EngineTest::EngineTest() { Relaunch(); }

EngineTest::~EngineTest() {
  _engine.reset();
  for (const std::string& failure : _failures) ADD_FAILURE() << "An exception reached the log: " << failure;
  if (!HasFailure()) return;
  for (const std::string& line : _log) std::printf("log: %s\n", line.c_str());
}

void EngineTest::Relaunch() {
  _engine.reset();
  // Before the launch, so that the log is the last thing to go and nothing is missed at either end.
  Log::SetEcho(false);
  Log::Listen({}, [this](Log::Level level, const std::string& line) {
    _log.push_back(line);
    if (level == Log::Level::Exception) _failures.push_back(line);
  });
  _engine.emplace(EngineOptions{.dataDir = _dataDir.Path(), .wallClock = LAUNCH_TIME});
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) _engine->Step(_frameTime);
}

void EngineTest::RunFor(Seconds duration) {
  RunFrames(static_cast<int>(std::ceil(duration / _frameTime - 1e-3f)));
}

void EngineTest::RunUntil(const std::function<bool()>& condition, Seconds limit) {
  const double deadline = Time::Now(Clock::Real) + limit.count();
  while (!condition()) {
    if (Time::Now(Clock::Real) >= deadline) throw std::runtime_error("The condition never came true.");
    RunFrames();
  }
}

int EngineTest::Logged(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      _log, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::vector<std::string> EngineTest::TakeFailures() { return std::exchange(_failures, {}); }
