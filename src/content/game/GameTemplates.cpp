/*
 * Enters the game screen and the level name ribbon in the catalogue by name.
 */
#include "content/game/GameTemplates.h"

#include "engine/assets/Catalogue.h"

namespace Game::MainGame {

void RegisterGame() {
  Catalogue::AddTemplate("GamePanel", BuildGamePanel);
  Catalogue::AddTemplate("LevelNamePanel", BuildLevelNamePanel);
}

}  // namespace Game::MainGame
