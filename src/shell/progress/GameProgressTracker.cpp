/*
 * Reads the saved records anew on each call, so a change there shows in the next answer.
 */
#include "shell/progress/GameProgressTracker.h"

#include "data/records/ProgressData.h"
#include "data/records/ResourceData.h"

namespace Game::MainGame {

int GameProgressTracker::GetCurrentLevel() const { return PlayerSave::Get<ProgressData>().level; }

bool GameProgressTracker::IsIAPUser() const { return PlayerSave::Get<ProgressData>().totalPurchase > 0; }

// Holding 0 tokens gives true, 1 or more gives false.
bool GameProgressTracker::IsAd() const {
  return PlayerSave::Get<ResourceData>().Get(Enum::ResourceType::RemoveAdToken) < 1;
}

}  // namespace Game::MainGame
