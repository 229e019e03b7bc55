#pragma once

#include "playtest/Dice.h"
#include "playtest/Driver.h"

namespace Playtest {

// What a careless player and an unkind device do to a running game.
class Mischief {
 public:
  Mischief(Driver& game, Dice& dice) : _game(game), _dice(dice) {}

  // Plays one prank, and gives its name.
  const char* Strike();
  // Lifts the fingers that a prank has left on the screen.
  void LetGo();

 private:
  void Tap();
  void DoubleTap();
  void TapTogether();
  void Hold();
  void Drag();
  void Pinch();
  void Blunder();
  void Hesitate();
  void Doze();
  void Leave();
  void LowMemory() { _game.LowMemory(); }
  void UpsetAdvertisements();
  void Draw();

  Vec2 AnyPoint();
  // Mostly a button or an arrow.
  Vec2 Target();
  void RunFrames(int count);

  Driver& _game;
  Dice& _dice;
};

}  // namespace Playtest
