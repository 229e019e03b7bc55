#pragma once

#include <boost/describe/class.hpp>

#include "foundation/save/PlayerSave.h"

namespace Game::MainGame {

// How far the player has come.
struct ProgressData : DUZ::SaveLoadData::SaveData {
  void Init() override;
  // Counts a start of the game, and saves.
  void LoginGame();
  // Counts a start of the current level, and saves.
  void CheckPlayCount();

  // The level that the next play starts.
  int level = 0;
  int totalPurchase = 0;
  int sessionCount = 0;
  // How many times in a row `lastLevelPlayed` was started.
  int playCount = 0;
  int lastLevelPlayed = 0;
};
BOOST_DESCRIBE_STRUCT(ProgressData, (), (level, totalPurchase, sessionCount, playCount, lastLevelPlayed))

}  // namespace Game::MainGame
