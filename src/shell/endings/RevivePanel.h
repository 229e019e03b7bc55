#pragma once

#include "shell/endings/SecondChancePanel.h"

namespace Game::MainGame {

// The second chance after the last heart.
class RevivePanel : public SecondChancePanel {
 public:
  static constexpr int HEARTS_FOR_COINS = 3;
  static constexpr int HEARTS_FOR_AD = 1;

  void Show() override;

  void PurchaseRevive();
  Task<> WatchAdsAndContinue();
  void Restart();
  void Refuse();
  // Only closes the screen: the game over stands.
  void Continue();

  // Goes on with that many hearts, and the time that was left.
  void Revive(int life);
};

}  // namespace Game::MainGame
