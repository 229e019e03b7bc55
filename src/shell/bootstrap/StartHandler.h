#pragma once

namespace Game::MainGame {

// The place for work that must come before the first scene. There is none.
class StartHandler {
 public:
  static void OnStart() {}
};

}  // namespace Game::MainGame
