#pragma once

#include "engine/scene/Component.h"

namespace Game::MainGame {

// The strip behind the banner advertisement. It shows only while a banner may be shown.
class ADBannerPlaceHolder : public Component {
 public:
  // The one that woke last, or null.
  static ADBannerPlaceHolder* Instance();

  void OnUpdated(bool adsOn = false);
  void Hide() { SetVisible(false); }

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void SetVisible(bool visible);
};

}  // namespace Game::MainGame
