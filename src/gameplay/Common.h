#pragma once

#include <array>

#include "engine/core/Cancellation.h"
#include "engine/core/Math.h"
#include "gameplay/colors/ColorConfig.h"
#include "services/sound/SoundData.h"

namespace Game::MainGame::Gameplay {

namespace Constant {

constexpr Vec2 TileSize{1, 1};
constexpr float MatchAnimTime = 0.4f;
constexpr float AppearAnimTime = 0.6f;

}  // namespace Constant

// The settings and assets that the whole board shares.
namespace Common {

// In world units a second, and a second squared.
constexpr float MoveBaseSpeed = 13;
constexpr float ArrowMoveAcceleration = 80;
constexpr std::array<Vec2Int, 4> Directions{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

Vec2Int BoardSize();
void SetBoardSize(Vec2Int size);
// How far beyond its head an escaping arrow travels.
float GetBoardOutRange();

const Gameplay::ColorConfig& ColorConfig();
const Modules::Sound::SoundData& SoundData();

// Cancelled when the next level starts. As a tween group, it marks the motions that stop then.
CancellationToken UntilNextLevel();
void BeginNextLevel();

void Init();

}  // namespace Common

}  // namespace Game::MainGame::Gameplay
