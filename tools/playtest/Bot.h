#pragma once

#include <vector>

#include "playtest/Driver.h"

namespace Playtest {

// A sensible player. It knows only what is on the screen, spends nothing, and never leaves a level that can
// still be won.
class Bot {
 public:
  explicit Bot(Driver& game) : _game(game) {}

  // The first that it can: taps a free arrow, answers the screen in front, brings a free arrow into view, or
  // waits a moment.
  void Move();
  // Taps one free arrow after another until none is left, and presses no button.
  void ClearBoard();

 private:
  bool PressOnwards();
  bool TapFreeArrow();
  bool SeekFreeArrow();

  Driver& _game;
};

// The arrows at rest that would leave if tapped, or those that would not. Each is given as the places of its
// cells on the screen, head first.
std::vector<std::vector<Vec2>> FreeArrows();
std::vector<std::vector<Vec2>> BlockedArrows();

}  // namespace Playtest
