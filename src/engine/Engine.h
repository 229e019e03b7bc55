#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Time.h"

struct EngineOptions {
  std::string dataDir;
  // Empty for the folder that was shipped with the executable.
  std::string assetDir;
  std::uint32_t seed = 1;
  // Where a virtual wall clock starts. Without one, the system's is used.
  std::optional<std::chrono::system_clock::time_point> wallClock;
};

// One run, from launch to quit. There is one Engine at a time, and whoever owns it feeds it frames.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static const EngineOptions& Options();

  // Everything of one frame but the drawing.
  void Step(Seconds realDelta);
  // The application went to the background or came back.
  void SetPaused(bool paused);
  bool IsPaused() const { return _paused; }

 private:
  // Ends the run also when the launch fails half-way.
  struct RunScope {
    RunScope();
    ~RunScope();
  };

  RunScope _run;
  bool _paused = false;
};
