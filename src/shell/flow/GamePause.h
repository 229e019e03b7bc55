#pragma once

#include "engine/core/Task.h"

// While a level is paused its clock stands still, its board takes no taps, and it cannot end.
namespace Game::MainGame::GamePause {

void Begin();
void Lift();
// A pause that begins meanwhile is left for its own screen to lift.
Task<> LiftAfter(Seconds delay);

}  // namespace Game::MainGame::GamePause
