#include "content/game/GameTemplates.h"

#include "engine/assets/Catalogue.h"

void RegisterGame() {
  Catalogue::AddTemplate("GamePanel", BuildGamePanel);
  Catalogue::AddTemplate("LevelNamePanel", BuildLevelNamePanel);
}
