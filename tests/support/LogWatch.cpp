/*
 * Collects log lines through a listener and turns untaken exceptions into test failures on
 * destruction.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"

LogWatch::~LogWatch() {
  // These failures are added before the check below, so an exception alone is enough to get the
  // log printed. EngineTest has already shut its engine down by then.
  for (const std::string& failure : _failures) ADD_FAILURE() << "An exception reached the log: " << failure;
  if (!testing::Test::HasFailure()) return;
  for (const std::string& line : _log) std::printf("log: %s\n", line.c_str());
}

void LogWatch::WatchNextRun() {
  Log::SetEcho(false);
  Log::Listen({}, [this](Log::Level level, const std::string& line) {
    _log.push_back(line);
    if (level == Log::Level::Exception) _failures.push_back(line);
  });
}

int LogWatch::Logged(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      _log, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::vector<std::string> LogWatch::TakeFailures() { return std::exchange(_failures, {}); }
