#pragma once

#include "engine/core/Task.h"
#include "gameplay/level/LevelData.h"

namespace Game::MainGame::Gameplay {

// Finds the text to play for a level number: the remote one if it is sound, else the shipped one. Past
// `totalLevel`, earlier texts come back at random.
Task<LevelSession> PickLevel(int levelID, int totalLevel);

// Throws for a text that cannot be read or played.
std::shared_ptr<const LevelData> ReadPlayableLevel(std::string_view json);

}  // namespace Game::MainGame::Gameplay
