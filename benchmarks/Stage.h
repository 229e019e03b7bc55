#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/Batcher.h"
#include "engine/sdl/Display.h"
#include "gameplay/board/Board.h"
#include "playtest/Driver.h"
#include "support/TempDir.h"

namespace Bench {

using Clock = std::chrono::steady_clock;
// The seconds from that reading of the clock to now.
inline double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A board of `side` by `side` cells, every one of them covered. Each snake has eight cells bent into a U that
// fills two rows and four columns, and points right from the bottom right of its block. In each pair of rows
// only the snake at the right-hand edge is free, and each one that leaves frees the next. The text lists the
// snakes column by column, so that the free ones come last: the order that costs a hint the most.
std::string FullBoard(int side);
// The number that the benchmarks give their levels: past those that open with a lesson or a new piece, so
// that nothing covers the board.
constexpr int LEVEL = 40;
int SnakesOn(int side);

// The real game, as the journey tests play it, launched once for the whole program: a returning player on
// the game screen, with the offscreen display that screenshots use.
class Stage {
 public:
  static Stage& Get();
  // Quits the game. Get launches it anew.
  static void End();

  Playtest::Driver& Game() { return *_game; }

  // From wherever the game is to a board that takes taps, with nothing over the game screen.
  void Play(int level, const std::string& json);
  // A full board of that side, played anew whenever a tenth of its snakes have left.
  void PlayFull(int side);
  // Taps free snakes, each in a frame of its own, until ten are on their way.
  void KeepTenMoving();
  int Moving() const;
  // A snake at rest that would leave, or bump, when tapped, and a place of it on the screen that a finger can
  // reach.
  struct Reach {
    Handle<Game::MainGame::Gameplay::Arrow> snake;
    Vec2 place;
  };
  Reach FreeSnakeWithinReach() { return SnakeWithinReach(true); }
  Reach BlockedSnakeWithinReach() { return SnakeWithinReach(false); }

  // One frame of the game's own work: its step, and the vertices of its picture.
  const Batcher& Frame();
  // Whether the last frame heard from outside the game, though no finger moved: a local notification came
  // due in it, or in the frame before, when the notification centre saves what it has delivered. The
  // operating system's call is input, and such frames do not count as frames without.
  bool HeardFromOutside() const { return _framesHearing > 0; }
  // Hands the vertices to the renderer, and shows them.
  void Show(const Batcher& frame) { _display->Show(frame); }

  Game::MainGame::Gameplay::Board& Board();

 private:
  Stage();
  Reach SnakeWithinReach(bool free);

  // Goes last, after the game that uses it.
  TempDir _dataDir;
  std::optional<Playtest::Driver> _game;
  std::unique_ptr<Display> _display;
  int _side = 0;
  Subscription _notified;
  int _framesHearing = 0;
  // The snakes that have been tapped, and still move.
  std::vector<Handle<Game::MainGame::Gameplay::Arrow>> _moving;
};

}  // namespace Bench
