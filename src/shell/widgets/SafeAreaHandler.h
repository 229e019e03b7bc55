#pragma once

#include "engine/ui/SafeArea.h"

namespace Game::MainGame {

// A safe area that keeps room below itself for the banner, as long as the player gets advertisements.
class SafeAreaHandler : public SafeArea {
 public:
  // In canvas units.
  static constexpr float s_adOffset = 200;

  void SetStatus(bool /*adsOn*/) { SetView(); }
  void SetView();

  // Filled by the template.
  bool offsetForAd = true;
  bool lockMaxY = false;

 protected:
  void OnEnable() override;
  void CopyStateFrom(const Component& original) override;
};

}  // namespace Game::MainGame
