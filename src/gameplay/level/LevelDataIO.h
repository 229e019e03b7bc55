#pragma once

#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "gameplay/level/LevelData.h"

// Reads level texts. Unknown keys are ignored, absent ones keep their defaults, and no value is judged.
namespace Game::MainGame::Gameplay::LevelDataIO {

constexpr std::string_view LV = "lv";

// The catalogue address of a shipped text.
std::string AddressOf(int level);
// The shipped texts are numbered from 1 without a gap.
int CountShipped();

Task<LevelData> GetLevelData(int level);
// Throws for a text that is not JSON of a level's shape.
LevelData Deserialize(std::string_view json);

}  // namespace Game::MainGame::Gameplay::LevelDataIO
