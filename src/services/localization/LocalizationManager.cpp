#include "services/localization/LocalizationManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/storage/Settings.h"
#include "platform/device/Device.h"
#include "platform/localization/Localization.h"

namespace Game::Support {
namespace {

constexpr int SETTLING_FRAMES = 5;

}  // namespace

Task<> LocalizationManager::Init() {
  co_await PerRun<Platform::Localization>().WhenReady();
  InitLanguages();
  const int language = PreferredLanguage();
  if (HasLanguage(language)) SetLanguage(language);
}

void LocalizationManager::SetLanguage(int language) {
  if (!HasLanguage(language)) throw std::out_of_range(fmt::format("There is no language {}.", language));
  _currentLanguage = language;
  PerRun<Platform::Localization>().SelectLocale(language);
  Settings::SetInt(Key, language);
  onLanguageChanged.Emit();
  AnnounceAgain().Forget();
}

const std::vector<std::string>& LocalizationManager::Languages() {
  if (!_isInitialized) InitLanguages();
  return _languages;
}

void LocalizationManager::InitLanguages() {
  Log::Info("Init language {}", Strings::FromBool(_isInitialized));
  if (std::exchange(_isInitialized, true)) return;
  const auto& locales = PerRun<Platform::Localization>().Locales();
  Log::Info("LocalizationManager: Initializing languages list.{}", locales.size());
  for (const Platform::Locale& locale : locales) _languages.push_back(locale.name);
}

void LocalizationManager::OnStart() {
  PersistentSingleton::OnStart();
  _languages.clear();
  _isInitialized = false;
}

// A stored language may have been dropped from the game since; it then counts as no choice.
int LocalizationManager::PreferredLanguage() {
  if (Settings::HasKey(Key) && HasLanguage(Settings::GetInt(Key))) return Settings::GetInt(Key);
  return static_cast<int>(std::ranges::find(_languages, Platform::GetDevice().Language()) -
                          _languages.begin());
}

Task<> LocalizationManager::AnnounceAgain() {
  for (int frame = 0; frame < SETTLING_FRAMES; ++frame) co_await NextFrame(WhileAlive());
  onLanguageChanged.Emit();
}

}  // namespace Game::Support
