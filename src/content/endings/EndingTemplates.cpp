/*
 * Enters the level-end and pause screens in the catalogue, pairing a name with its builder; a
 * screen is looked up by exactly this string.
 */
#include "content/endings/EndingTemplates.h"

#include "engine/assets/Catalogue.h"

namespace Game::MainGame {

void RegisterEndings() {
  Catalogue::AddTemplate("LevelCompletePanel", BuildLevelCompletePanel);
  Catalogue::AddTemplate("LevelFailedPanel", BuildLevelFailedPanel);
  Catalogue::AddTemplate("PausePanel", BuildPausePanel);
  Catalogue::AddTemplate("RevivePanel", BuildRevivePanel);
  Catalogue::AddTemplate("TimeOutPanel", BuildTimeOutPanel);
}

}  // namespace Game::MainGame
