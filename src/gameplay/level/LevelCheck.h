#pragma once

#include "gameplay/level/LevelData.h"

namespace Game::MainGame::Gameplay {

// Throws, naming the fault, for a level that cannot be built, or not in bounded memory. Whether it can be won
// is not asked.
void RequirePlayable(const LevelData& level);

}  // namespace Game::MainGame::Gameplay
