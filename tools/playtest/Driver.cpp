/*
 * Launches the game and moves it on in frames of one fixed length, 1 / fps. Waits, swipes and taps
 * all pass time through RunFrame, and touches are queued just before the frame that is to see
 * them. Press, Tap and the bot all end in TapScreen, which takes a point on the screen, while
 * Touch converts from device pixels.
 */
#include "playtest/Driver.h"

#include <fmt/core.h>

#include <stdexcept>

#include "content/Content.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/sdl/Screenshot.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/device/Device.h"
#include "playtest/Panels.h"

namespace Playtest {
namespace {

// Apart from the fingers that a script puts down itself.
constexpr int TAPPING_FINGER = 1000;

}  // namespace

Driver::Driver(const DriverOptions& options)
    : _engine({.dataDir = options.dataDir,
               .assetDir = options.assetDir,
               .seed = options.seed,
               .wallClock = options.launchTime}),
      _frameTime(1.0f / options.fps) {
  Screen::SetDevice({.size = options.size, .refreshRate = static_cast<float>(options.fps)});
  Platform::InstallDesktopServices();
  // Runs once the engine, the screen and the services are set up but before the launch, so a
  // caller can arrange what the game will find when it starts.
  if (options.prepare) options.prepare();
  LaunchGame();
  ChooseView(options.view);
}

bool Driver::IsShown(const std::string& panel) const { return std::ranges::count(ShownPanels(), panel) > 0; }

void Driver::RunFrame() {
  if (!_engine.IsPaused()) return _engine.Step(_frameTime);
  // In the background the engine takes no step, but time still advances. The scale of 0 holds
  // scaled time still meanwhile, and the game's own scale is put back afterwards.
  const float scale = Time::Scale();
  Time::SetScale(0);
  Time::Advance(_frameTime);
  Time::SetScale(scale);
}

// Rounds up to whole frames: at 60 fps, 0.21 s is 12.6 frames and runs 13. Even a wait of 0 runs
// one.
void Driver::Wait(Seconds duration) {
  // The allowance keeps rounding from adding a frame to a whole number of them.
  const auto frames = static_cast<std::int64_t>(std::ceil(duration / _frameTime - 1e-2f));
  for (auto left = std::max<std::int64_t>(frames, 1); left > 0; --left) RunFrame();
}

void Driver::Until(const std::string& panel, Seconds limit) {
  Until([&] { return IsShown(panel); }, panel, limit);
  // A pop-up springs open from nothing on its next frame, and a press before that would meet its cover.
  RunFrame();
}

// The condition is tested before the first frame, so one that already holds costs no time, and
// once more at the deadline before this gives up. It may also act, as the one in Bot::ClearBoard
// does.
void Driver::Until(const std::function<bool()>& condition, const std::string& what, Seconds limit) {
  const double deadline = Time::Now(Clock::Real) + limit.count();
  for (; !condition(); RunFrame()) {
    if (Time::Now(Clock::Real) < deadline) continue;
    throw std::runtime_error(fmt::format("Waited {} s in vain for {}.", limit.count(), what));
  }
}

void Driver::UntilMainScene() {
  Until([] { return Scenes::Active().Name() == "MainScene"; }, "the main scene");
}

void Driver::Press(const std::string& panel, const std::string& button) {
  const std::vector<ShownButton> buttons = ShownButtons();
  const auto found = std::ranges::find(buttons, panel + "/" + button, &ShownButton::name);
  if (found == buttons.end())
    throw std::runtime_error(fmt::format("No button {}/{} is shown.", panel, button));
  TapScreen(found->Centre());
}

void Driver::Tap(Vec2Int cell) { TapScreen(CellOnScreen(cell)); }

void Driver::Swipe(const std::vector<Stroke>& strokes, Seconds duration) {
  // Queues one event for each stroke and then runs a single frame, so all fingers move together.
  // Two strokes use the ids 1000 and 1001.
  const auto runFrame = [&](void (*queue)(int, Vec2), float share) {
    for (int id = TAPPING_FINGER; const auto& [from, to] : strokes) queue(id++, Lerp(from, to, share));
    RunFrame();
  };
  runFrame(Input::QueueTouchDown, 0);
  // At 60 fps, 0.21 s gives 1 + 12 = 13 moves. There is at least one even for no duration, and the
  // last has a share of 1, so the fingers arrive before they lift.
  const int steps = 1 + static_cast<int>(duration / _frameTime);
  for (int step = 1; step <= steps; ++step) runFrame(Input::QueueTouchMove, static_cast<float>(step) / steps);
  runFrame(Input::QueueTouchUp, 1);
}

void Driver::Touch(int id, Finger action, Vec2 pixel) {
  const Vec2 device = Screen::GetDevice().size;
  // Pixels count down from the top and screen points up from the bottom. On a device of 1000 by
  // 2000 with a screen half that size, pixel (100, 200) turns into (100, 1800) and then (50, 900).
  // No frame is run here, so the game sees the touch only when a later call runs one.
  const Vec2 point = Vec2(pixel.x, device.y - pixel.y) * (Vec2(Screen::Size()) / device);
  switch (action) {
    case Finger::Down:
      return Input::QueueTouchDown(id, point);
    case Finger::Move:
      return Input::QueueTouchMove(id, point);
    case Finger::Up:
      return Input::QueueTouchUp(id, point);
  }
}

void Driver::PlayLevel(int number, const std::string& json) {
  const Task<> start = StartLevel(number, json);
  Until([&] { return start.IsDone(); }, "the level to start");
  start.Result();
}

void Driver::LowMemory() { Platform::GetDevice().onLowMemory.Emit(); }

int Driver::Screenshot(const std::string& file) { return SaveScreenshot(file); }

// Both refusals come before the first touch is queued, so a failed tap leaves no finger down. Down
// and up each get a frame of their own, so the game sees the press before the release.
void Driver::TapScreen(Vec2 point) {
  if (_engine.IsPaused()) throw std::runtime_error("The game is in the background.");
  if (!Screen::Bounds().Contains(point)) throw std::runtime_error("That place is off the screen.");
  Input::QueueTouchDown(TAPPING_FINGER, point);
  RunFrame();
  Input::QueueTouchUp(TAPPING_FINGER, point);
  RunFrame();
}

}  // namespace Playtest
