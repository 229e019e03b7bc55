/*
 * Runs either the bare engine or the whole game over a temporary folder. StartEngine and Launch
 * both go through WatchNextRun, which ends the earlier run and listens to the log, so at most one
 * of the two exists. What a run leaves in the folder is there for the next one until Clear. The
 * first exception line is kept, and RequireNoFailure turns it into a throw.
 */
#include "fuzz/Stage.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "gameplay/GameController.h"
#include "shell/flow/CommonAction.h"
#include "support/LaunchTime.h"

namespace Fuzz {
namespace {

using namespace Game::MainGame;

// Few frames for much game time.
constexpr int FPS = 10;
constexpr int ROUNDS_OF_TAPS = 3;

}  // namespace

void Stage::StartEngine(bool onFolder) {
  WatchNextRun();
  _engine.emplace(EngineOptions{.dataDir = onFolder ? Folder().Path() : "", .wallClock = TEST_LAUNCH_TIME});
}

void Stage::Launch() {
  WatchNextRun();
  _game.emplace(
      Playtest::DriverOptions{.dataDir = Folder().Path(), .fps = FPS, .launchTime = TEST_LAUNCH_TIME});
  _game->UntilMainScene();
  // The main scene can be reached while the transition still covers it, so both are waited for.
  _game->Until([this] { return !_game->IsShown("Transitioner"); }, "the main scene to be uncovered");
}

// The run ends before its folder is replaced, as it may still write there while it closes.
void Stage::Clear() {
  Quit();
  _folder.emplace();
}

// Needs a run: with neither set, _engine would be dereferenced empty. The bare engine steps a
// tenth of a second, at 10 frames a second.
void Stage::RunFrame() { _game ? _game->RunFrame() : _engine->Step(Seconds(1.0f / FPS)); }

void Stage::PlaySavedLevel() {
  if (!Game().State().loaded) CommonAction::Play(nullptr);
  Game().Until("GamePanel");
  PlayBoard();
}

void Stage::PlayBoard() {
  for (int round = 0; round < ROUNDS_OF_TAPS; ++round) {
    Game().Wait(1s);
    TapEveryArrow();
  }
  Game().Wait(3s);
}

// Past the touch screen, so that arrows which lie off it or under others have their turn too.
void Stage::TapEveryArrow() {
  // Loops over a copy, since a click may change the board's own list.
  for (const auto& arrow : std::vector(Gameplay::GameController::Instance()._board->arrows)) {
    Game::EventManager::Raise(Gameplay::SnakeBodyClickedEvent{.arrow = arrow});
  }
}

// Clear does not reset the failure, so it can still be asked for after the run has gone.
void Stage::RequireNoFailure() const {
  if (_failure) throw std::runtime_error("An exception reached the log: " + *_failure);
}

void Stage::Quit() {
  _game.reset();
  _engine.reset();
}

void Stage::WatchNextRun() {
  Quit();
  Log::SetEcho(false);
  // The listener holds `this`, so the stage must not move while it listens. Later exceptions are
  // passed over, as they may only follow from the first.
  Log::Listen({}, [this](Log::Level level, const std::string& line) {
    if (level == Log::Level::Exception && !_failure) _failure = line;
  });
}

void Require(bool isKept, const char* promise) {
  if (!isKept) throw std::logic_error(std::string("It does not hold that ") + promise + ".");
}

}  // namespace Fuzz
