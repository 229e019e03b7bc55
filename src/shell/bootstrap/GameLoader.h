#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "foundation/loader/AssetReference.h"

namespace Game::MainGame {

// Turns a cold start into the main scene: it covers the screen, runs the bootstrap while the bar fills, and
// uncovers it again.
class GameLoader : public Component {
 public:
  // One step of the loading bar.
  void OnLoading();
  Task<> ShowOpenAd() { co_return; }

  // Filled by the template.
  DUZ::Loader::AssetReference _loadingScreenRef;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  static void ConfigSystem();
  static void OptimizeResolution();
  // Its last steps come after the first scene has gone.
  Task<> Load();
  Task<> ShowLoadingScreen();

  int _iterator = 0;
};

}  // namespace Game::MainGame
