/*
 * Copies the fetched values into the store, then reads single ones back and hands them to the
 * services they steer. Store comes before the steps that read through ConfigValue, or they would
 * work on the older values. ApplyLevels takes its texts straight from the remote manager instead.
 */
#include "shell/bootstrap/RemoteValues.h"

#include "ads_analytics/advertisement/AdManager.h"
#include "ads_analytics/remote_config/FirebaseRemoteConfigManager.h"
#include "data/config/ConfigValueManager.h"
#include "data/config/MultiConfigManager.h"
#include "data/remote_levels/RemoteLevelLoader.h"
#include "engine/core/Log.h"
#include "foundation/toolkit/Compressor.h"
#include "services/vibration/Vibrator.h"

namespace Game::MainGame::RemoteValues {
namespace {

using namespace Modules::Advertisement;
using Modules::Vibration::Vibrator;
using SDK::FirebaseRemoteConfigManager;

// Null when there are none. Throws for a text that cannot be read.
SharedAdConfig AdRules() {
  const std::string text = ConfigValue{"AdConfig", ""}.GetString();
  // An empty text gives null and no exception, which lets ApplyAdRules leave the rules in force
  // alone.
  return text.empty() ? nullptr : std::make_shared<const AdConfig>(AdConfig::Parse(text));
}

}  // namespace

SharedAdConfig AdRulesIfSound() {
  try {
    return AdRules();
  } catch (const std::exception& error) {
    Log::Alert("The remote \"AdConfig\" is passed over: {}", error.what());
    return nullptr;
  }
}

void Store() {
  ConfigDictionary& store = ConfigValueManager::Instance().ConfigDictionary();
  for (const auto& [key, value] : FirebaseRemoteConfigManager::Instance().AllValues()) {
    store.SetValue(key, value, /*overwriteLocalSave=*/true);
  }
}

void Unpack() {
  const std::string packed = ConfigValue{"monetization_system", ""}.GetString();
  // A text that does not decompress goes on as an empty one, and ApplyConfig is called either way.
  MultiConfigManager::Instance().ApplyConfig(
      Modules::Compression::Compressor::Decompress(packed).value_or(""));
}

void ApplyAdRules() {
  if (SharedAdConfig rules = AdRules()) AdManager::Instance().SetAdConfig(std::move(rules));
}

void ApplyVibrationPresets() {
  const std::string text = ConfigValue{"VibrationConfig", ""}.GetString();
  if (!text.empty()) Vibrator::Instance().ApplyConfig(Modules::Vibration::VibrationConfig::FromJson(text));
}

void ApplyLevels() {
  auto levels = FirebaseRemoteConfigManager::Instance().AllValues();
  // The name may stand anywhere in the key: "RemoteLevel_7" and "NewRemoteLevel" stay, "AdConfig"
  // goes.
  std::erase_if(levels,
                [](const auto& entry) { return entry.first.find("RemoteLevel") == std::string::npos; });
  RemoteLevel::RemoteLevelLoader::Instance().UpdateConfig(std::move(levels));
}

}  // namespace Game::MainGame::RemoteValues
