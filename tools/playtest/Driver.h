#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "playtest/GameState.h"

namespace Playtest {

enum class Finger { Down, Move, Up };

// The way of one finger, in screen points.
struct Stroke {
  Vec2 from;
  Vec2 to;
};

struct DriverOptions {
  std::string dataDir;
  // Empty for the shipped assets.
  std::string assetDir;
  Vec2Int size{540, 1170};
  int fps = 60;
  std::uint32_t seed = 1;
  View view = View::Snake;
  std::chrono::system_clock::time_point launchTime = std::chrono::system_clock::now();
  // Runs just before the game is launched: the place to replace a service or an asset.
  std::function<void()> prepare;
};

// One run of the real game with no window, on a virtual clock, played through its own input path. What
// cannot be done throws an error that says why, and the run goes on.
class Driver {
 public:
  explicit Driver(const DriverOptions& options);

  // Reading it changes nothing.
  GameState State() const { return ReadGameState(); }
  bool IsShown(const std::string& panel) const;

  // In the background only real time passes, as on a device.
  void RunFrame();
  // Real time, and at least one frame.
  void Wait(Seconds duration);
  void Until(const std::string& panel, Seconds limit = 30s);
  void Until(const std::function<bool()>& condition, const std::string& what, Seconds limit = 30s);
  // Runs until the launch has loaded the main scene, which may still be under the transition's cover.
  void UntilMainScene();

  // A finger goes down for one frame and lifts in the next. Whatever covers the place gets the touch.
  void Press(const std::string& panel, const std::string& button);
  void Tap(Vec2Int cell);
  void TapScreen(Vec2 point);
  // One finger for each stroke, all at once.
  void Swipe(const std::vector<Stroke>& strokes, Seconds duration);
  // For the next frame, in the device's pixels from the top left.
  void Touch(int id, Finger action, Vec2 pixel);

  // Runs frames until that level has been started, or refused.
  void PlayLevel(int number, const std::string& json);

  void Background() { _engine.SetPaused(true); }
  void Foreground() { _engine.SetPaused(false); }
  void LowMemory();

  // Gives the number of draw calls.
  int Screenshot(const std::string& file);

 private:
  Engine _engine;
  Seconds _frameTime;
};

}  // namespace Playtest
