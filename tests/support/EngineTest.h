#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Task.h"
#include "support/LogWatch.h"
#include "support/TempDir.h"

// A run of the engine on a virtual clock, with an empty data folder.
class EngineTest : public testing::Test, protected LogWatch {
 protected:
  EngineTest();
  ~EngineTest() override;

  // Quits, and launches again on the same data folder.
  void Relaunch();

  void RunFrames(int count = 1);
  // Real time.
  void RunFor(Seconds duration);
  // Throws when the time runs out first.
  void RunUntil(const std::function<bool()>& condition, Seconds limit = 60s);

  template <class T>
  T Await(Task<T> task, Seconds limit = 60s) {
    RunUntil([&] { return task.IsDone(); }, limit);
    return task.Result();
  }

  TempDir _dataDir;
  Seconds _frameTime{1 / 60.0f};
  std::optional<Engine> _engine;
};
