#pragma once

#include "data/enums/LoseReasonType.h"
#include "shell/rewards/OfferPanel.h"

namespace Game::MainGame {

// What the two screens of a game over share: the price of going on, and the ways back into the level and out.
class SecondChancePanel : public OfferPanel {
 public:
  static constexpr int PRICE = 300;

  // Filled by the template.
  Handle<Object> _adOptionObject;

 protected:
  // Goes on with the level, with that many seconds on the countdown.
  void ContinueWith(int seconds);
  void GiveUp(Enum::LoseReasonType reason);
};

}  // namespace Game::MainGame
