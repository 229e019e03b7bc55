#pragma once

#include <string>

#include "data/enums/BoosterType.h"
#include "data/enums/LoseReasonType.h"
#include "shell/panels/Panel.h"

namespace Game::MainGame {

// What the two screens of a game over share: going on costs coins or an advertisement.
class SecondChancePanel : public Panel {
 public:
  static constexpr int PRICE = 300;

  // Filled by the template.
  Handle<Object> _adOptionObject;

 protected:
  // `adsWatched` counts this offer's advertisements in this play.
  void OfferAdIfAllowed(Enum::BoosterType offer, int adsWatched);

  // Each takes the panel's choice, unless the player does not pay after all.
  [[nodiscard]] bool PayWithCoins(const std::string& spentOn);
  Task<bool> PayWithAd(std::string placement);

  // Goes on with the level, with that many seconds on the countdown.
  void ContinueWith(int seconds);
  void GiveUp(Enum::LoseReasonType reason);
};

}  // namespace Game::MainGame
