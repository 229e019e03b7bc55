/*
 * Enters the home screen, settings, quick message and internet panels in the catalogue by name.
 */
#include "content/home/HomeTemplates.h"

#include "engine/assets/Catalogue.h"
#include "shell/panels/Key.h"

namespace Game::MainGame {

void RegisterHome() {
  Catalogue::AddTemplate("HomePanel", BuildHomePanel);
  Catalogue::AddTemplate("SettingPanel", BuildSettingPanel);
  Catalogue::AddTemplate("QuickMessagePanel", BuildQuickMessagePanel);
  // Uses the shared key, so that a renamed panel is still found.
  Catalogue::AddTemplate(Key::INTERNET_PANEL, BuildInternetPanel);
}

}  // namespace Game::MainGame
