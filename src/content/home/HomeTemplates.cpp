#include "content/home/HomeTemplates.h"

#include "engine/assets/Catalogue.h"
#include "shell/panels/Key.h"

void RegisterHome() {
  Catalogue::AddTemplate("HomePanel", BuildHomePanel);
  Catalogue::AddTemplate("SettingPanel", BuildSettingPanel);
  Catalogue::AddTemplate("QuickMessagePanel", BuildQuickMessagePanel);
  Catalogue::AddTemplate(Game::MainGame::Key::INTERNET_PANEL, BuildInternetPanel);
}
