#pragma once

#include "shell/endings/SecondChancePanel.h"

namespace Game::MainGame {

// The second chance after the countdown's last second.
class TimeOutPanel : public SecondChancePanel {
 public:
  static constexpr int SECONDS_FOR_COINS = 45;
  static constexpr int SECONDS_FOR_AD = 15;

  void Show() override;

  void PurchaseRevive();
  Task<> WatchAdsToRevive();
  void Retry();
  void Refuse();

  // Goes on with a new countdown of that length.
  void AddSecond(int sec) { ContinueWith(sec); }
};

}  // namespace Game::MainGame
