#pragma once

#include <string>

#include "data/enums/BoosterType.h"
#include "shell/panels/Panel.h"

namespace Game::MainGame {

// A panel that offers something for coins or for a rewarded advertisement.
class OfferPanel : public Panel {
 protected:
  // Asks the advertisement rules. `adsWatched` counts that offer's advertisements in this play.
  static bool MayOfferAd(Enum::BoosterType offer, int adsWatched);

  // Each takes the panel's choice, unless the player does not pay after all.
  [[nodiscard]] bool PayWithCoins(int price, const std::string& spentOn);
  Task<bool> PayWithAd(std::string placement);
};

}  // namespace Game::MainGame
