/*
 * Counts sessions and plays, and saves after each count.
 */
#include "data/records/ProgressData.h"

#include "engine/core/Math.h"
#include "foundation/json/Json.h"

template struct JsonRecord<Game::MainGame::ProgressData>;

namespace Game::MainGame {

void ProgressData::Init() {
  level = 1;
  sessionCount = 0;
  totalPurchase = 0;
}

void ProgressData::LoginGame() {
  sessionCount = SaturatingAdd(sessionCount, 1);
  PlayerSave::Save<ProgressData>();
}

void ProgressData::CheckPlayCount() {
  // Starting level 5 twice gives 1, then 2; a start of level 6 after that gives 1 again.
  playCount = lastLevelPlayed == level ? SaturatingAdd(playCount, 1) : 1;
  lastLevelPlayed = level;
  PlayerSave::Save<ProgressData>();
}

}  // namespace Game::MainGame
