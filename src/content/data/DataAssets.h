#pragma once

namespace Game::MainGame {

// The sound data, the vibration table, the notification texts, the service identifiers and the items' icons.
void RegisterData();

}  // namespace Game::MainGame
