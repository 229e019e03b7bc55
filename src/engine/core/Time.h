#pragma once

#include <chrono>
#include <cstdint>
#include <limits>

using Seconds = std::chrono::duration<float>;
using namespace std::chrono_literals;

// Game time follows the time scale; real time does not.
enum class Clock { Game, Real };

// The frame loop's clocks, in seconds. They move only between frames, by what the Engine is told.
namespace Time {

constexpr float FIXED_STEP = 0.02f;
// A time that no clock reaches.
constexpr double NEVER = std::numeric_limits<double>::infinity();
// After a stall the game goes on from where it was, not from where it would have been.
constexpr float MAX_DELTA = 1 / 3.0f;

float Delta(Clock clock = Clock::Game);
// Since launch.
double Now(Clock clock = Clock::Game);
std::int64_t Frame();

float Scale();
void SetScale(float scale);

// The date and time of day.
std::chrono::system_clock::time_point WallClock();
// From here on the wall clock starts at `start` and follows real time, not the system.
void SetWallClock(std::chrono::system_clock::time_point start);

// Begins a frame, and returns how many fixed steps fall due in it.
int Advance(Seconds realDelta);

}  // namespace Time
