#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "foundation/patterns/PersistentSingleton.h"

namespace Game::Support {

// Chooses the player's language and remembers it. A language is its position among the locales.
class LocalizationManager : public PersistentSingleton<LocalizationManager> {
 public:
  static constexpr const char* Key = "Language";

  // Takes the stored language, or else the device's. When there is neither, nothing changes.
  Task<> Init();

  int Language() const { return _currentLanguage; }
  // Throws, and changes nothing, when there is no such language.
  void SetLanguage(int language);

  // The locales' names, read from them once, on first use: ask only when the localisation is ready.
  const std::vector<std::string>& Languages();
  void InitLanguages();

  // Called at the change, and again a few frames later, when the texts have been laid out anew.
  Signal<> onLanguageChanged;

 protected:
  void OnStart() override;

 private:
  bool HasLanguage(int language) { return language >= 0 && language < std::ssize(Languages()); }
  int PreferredLanguage();
  Task<> AnnounceAgain();

  int _currentLanguage = 0;
  std::vector<std::string> _languages;
  bool _isInitialized = false;
};

}  // namespace Game::Support
