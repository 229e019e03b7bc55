/*
 * Keeps a game clock and a real clock for the run, both moved by Advance once a frame. The wall
 * clock, once set, is worked out from the real one.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <optional>

#include "engine/core/PerRun.h"

namespace Time {
namespace {

using WallTime = std::chrono::system_clock::time_point;

struct Reading {
  void Advance(float seconds) {
    delta = seconds;
    now += seconds;
  }

  float delta = 0;
  double now = 0;
};

struct State {
  Reading game;
  Reading real;
  std::int64_t frame = 0;
  float scale = 1;
  double fixedNow = 0;
  std::optional<WallTime> wallClockAtLaunch;
};

const Reading& Read(Clock clock) {
  return clock == Clock::Game ? PerRun<State>().game : PerRun<State>().real;
}

WallTime::duration SinceLaunch() {
  return std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(Now(Clock::Real)));
}

}  // namespace

float Delta(Clock clock) { return Read(clock).delta; }
double Now(Clock clock) { return Read(clock).now; }
std::int64_t Frame() { return PerRun<State>().frame; }
float Scale() { return PerRun<State>().scale; }
void SetScale(float scale) { PerRun<State>().scale = std::max(scale, 0.0f); }

WallTime WallClock() {
  const auto& atLaunch = PerRun<State>().wallClockAtLaunch;
  return atLaunch ? *atLaunch + SinceLaunch() : std::chrono::system_clock::now();
}

// Takes off the real time already passed, because WallClock adds it again: 12:00 set 30 seconds
// after launch is stored as 11:59:30.
void SetWallClock(WallTime start) { PerRun<State>().wallClockAtLaunch = start - SinceLaunch(); }

int Advance(Seconds realDelta) {
  State& state = PerRun<State>();
  ++state.frame;
  state.real.Advance(realDelta.count());
  // The cap comes before the scale: a frame of 0.5 s at scale 2 moves game time by about 0.67 s.
  state.game.Advance(std::min(realDelta.count(), MAX_DELTA) * state.scale);

  int steps = 0;
  // What is left over carries into later frames: a first frame of 0.05 s gives two steps and
  // leaves 0.01 s.
  for (; state.fixedNow + FIXED_STEP <= state.game.now; state.fixedNow += FIXED_STEP) ++steps;
  return steps;
}

}  // namespace Time
