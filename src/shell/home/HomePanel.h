#pragma once

#include "shell/panels/Panel.h"

namespace Game::MainGame {

// The screen between levels. A player who has yet to finish level 1 is sent straight into it.
class HomePanel : public Panel {
 public:
  void Play();
  Task<> Setting();
  // The wait for a banner ends with the panel, so that it cannot take the banner from a level.
  Task<> HideBannerAds();
  // Until the panel closes. The banner comes back after an app-open advertisement or a retry, and one whose
  // refresh has failed shows on without ever being ready. Over the navigation it would shut the player in.
  Task<> KeepBannerAway();

 protected:
  void Start() override;
};

}  // namespace Game::MainGame
