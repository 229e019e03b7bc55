/*
 * Writes the application's version and version code on a label at the start, and opens the privacy
 * policy from the link in the service configuration.
 */
#include "shell/home/SettingPanel.h"

#include "data/sdk/ConfigHandler.h"
#include "engine/core/Log.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/localization/Localization.h"

namespace Game::MainGame {

void SettingPanel::Start() {
  namespace Application = Platform::Application;
  version->SetText(
      Platform::Localize("settings.version", Application::Version(), Application::VersionCode()));
}

void SettingPanel::Policy() {
  const auto config = SDK::ConfigHandler::GetConfig();
  // Without a configuration there is no link, so the press only logs an error.
  if (!config) return Log::Error("The privacy policy cannot be opened: the service identifiers are missing.");
  Platform::GetDevice().OpenLink(config->ids.GetID(SDK::EIDType::MAX_PRIVACY_LINK).GetValue());
}

}  // namespace Game::MainGame
