/*
 * Maps the progress interface onto the saved records: the three level questions all end in the one
 * saved level, while round and mode are fixed at 0.
 */
#pragma once

#include "services/progress/IProgressTracker.h"

namespace Game::MainGame {

// Answers the progress manager from the player's saved records.
class GameProgressTracker : public Modules::Progress::IProgressTracker {
 public:
  int GetCurrentLevelProgress() const override { return GetCurrentLevel(); }
  int GetCurrentMainLevel() const override { return GetCurrentLevel(); }
  int GetCurrentLevel() const override;
  int GetCurrentRound() const override { return 0; }
  int GetCurrentMode() const override { return 0; }
  bool IsIAPUser() const override;
  bool IsAd() const override;
};

}  // namespace Game::MainGame
