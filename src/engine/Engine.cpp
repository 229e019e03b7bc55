/*
 * Starts a run, drives its frames and tears it down. The stored EngineOptions mark a run as
 * present: RunScope refuses a second one, and Options throws without them. Step then moves the
 * shared world, tweens, waits and input forward in a fixed order, once per frame.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/assets/AssetFiles.h"
#include "engine/audio/Audio.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "engine/core/Workers.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "engine/physics/WorldPicking.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

Engine::RunScope::RunScope() {
  // A throw here leaves the running Engine alone, as the destructor of a half-built RunScope does
  // not run.
  if (FindPerRun<EngineOptions>()) throw std::logic_error("There is already an Engine.");
}

// As a member of Engine, it is destroyed after the body of ~Engine, which still needs the run's
// state.
Engine::RunScope::~RunScope() { detail::EndRun(); }

Engine::Engine(EngineOptions options) {
  if (options.assetDir.empty()) options.assetDir = AssetFiles::Locate();
  Random::Seed(options.seed);
  if (options.wallClock) Time::SetWallClock(*options.wallClock);
  // `options` is moved from here, so later lines read Options() instead.
  PerRun<EngineOptions>() = std::move(options);
  Settings::Open(Options().dataDir);
  EnableWorldPicking();
}

Engine::~Engine() {
  PerRun<World>().DestroyEverything();
  Tween::AbandonAll();
  detail::TaskFrame::DestroyAll();
  Wait::AbandonAll();
}

const EngineOptions& Engine::Options() {
  const EngineOptions* options = FindPerRun<EngineOptions>();
  if (!options) throw std::logic_error("There is no Engine.");
  return *options;
}

void Engine::Step(Seconds realDelta) {
  World& world = PerRun<World>();
  const int fixedSteps = Time::Advance(realDelta);
  // A virtual clock slows to real time while work is out, or every time-out would pass before any answer.
  Workers::Deliver(Options().wallClock ? realDelta : 0s);
  Input::BeginFrame();
  Pointers::Dispatch();
  // One frame may hold several fixed steps or none, depending on the time that has passed.
  for (int step = 0; step < fixedSteps; ++step) Wait::ResumeDue(Wait::Phase::FixedStep);
  world.RunStarts();
  world.RunUpdates();
  Tween::AdvanceAll();
  Wait::ResumeDue(Wait::Phase::Frame);
  world.DestroyDoomed();
  Scenes::AdvanceLoads();
  Canvas::UpdateLayout();
  Settings::CommitFrame();
}

void Engine::SetPaused(bool paused) {
  // A repeated call with the same state does nothing, so objects are not notified twice.
  if (std::exchange(_paused, paused) == paused) return;
  Audio::SetInBackground(paused);
  if (paused) Input::CancelTouches();
  PerRun<World>().NotifyPause(paused);
  // The system may end a game in the background without another frame.
  Settings::Commit();
}
