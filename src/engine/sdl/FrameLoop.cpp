/*
 * Runs one engine step and shows one frame per turn, after the events, whose pump blocks while the
 * engine is paused and ends the loop on quitting.
 */
#include "engine/sdl/FrameLoop.h"

#include <thread>

#include "engine/Engine.h"
#include "engine/render/Drawing.h"
#include "engine/render/Screen.h"
#include "engine/sdl/Display.h"
#include "engine/sdl/EventPump.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

SteadyClock::duration FramePeriod() { return SteadyClock::duration(1s) / Screen::TargetFrameRate(); }

}  // namespace

void RunFrameLoop(Engine& engine, Display& display, std::function<void()> onLowMemory) {
  EventPump events(engine, display, std::move(onLowMemory));
  auto lastFrame = SteadyClock::now();
  auto due = lastFrame;
  while (events.Pump()) {
    const auto now = SteadyClock::now();
    // The exchange yields the previous frame's time and stores this one's, so a step spans the
    // sleep too.
    engine.Step(now - std::exchange(lastFrame, now));
    display.Show(Drawing::BuildFrame());
    // Late frames are not made up for.
    due = std::max(due + FramePeriod(), SteadyClock::now());
    // Returns at once when the frame overran its period.
    std::this_thread::sleep_until(due);
  }
}
