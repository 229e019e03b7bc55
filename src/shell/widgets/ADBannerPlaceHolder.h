#pragma once

#include "engine/scene/Component.h"

namespace Game::MainGame {

// The strip behind the banner advertisement. It shows only while a banner may be shown.
class ADBannerPlaceHolder : public Component {
 public:
  // The one that woke last, or null.
  static ADBannerPlaceHolder* Instance();

  // Asks the rules again. `adsOn`, the value of the signal it hears, is passed over: the player's tokens and
  // the rules decide.
  void OnUpdated(bool adsOn = false);
  void Hide() { SetVisible(false); }

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void SetVisible(bool visible);
};

}  // namespace Game::MainGame
