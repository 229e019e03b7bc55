#include "engine/sdl/System.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/core/FreedBy.h"

namespace System {

int MemoryMegabytes() { return SDL_GetSystemRAM(); }

std::string LanguageCode() {
  const FreedBy<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  return locales && locales->language ? locales->language : "";
}

std::string DataFolder(const std::string& application) {
  // The desktop's rule is that a data home that is empty or relative counts as unset. SDL takes it as it
  // stands, and an empty one would put the folder at the root.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (dataHome && !std::filesystem::path(dataHome).is_absolute() && home && *home) {
    const std::filesystem::path folder = std::filesystem::path(home) / ".local" / "share" / application;
    // The player's saves are theirs alone, as in the folder that SDL makes.
    if (std::filesystem::create_directories(folder)) {
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    return folder.string() + "/";
  }
  const FreedBy<char, SDL_free> path(SDL_GetPrefPath("", application.c_str()));
  if (!path) throw std::runtime_error(std::string("Cannot find a data folder: ") + SDL_GetError());
  return path.get();
}

void OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

Motor::Motor() : _started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
  if (_started && SDL_NumHaptics() > 0) _haptic = SDL_HapticOpen(0);
  if (_haptic && SDL_HapticRumbleInit(_haptic) != 0) SDL_HapticClose(std::exchange(_haptic, nullptr));
}

Motor::~Motor() {
  if (!_started || !SDL_WasInit(SDL_INIT_HAPTIC)) return;
  if (_haptic) SDL_HapticClose(_haptic);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Motor::Play(float strength, Seconds duration) {
  constexpr float LONGEST_SECONDS = 60;
  const auto milliseconds = static_cast<Uint32>(std::clamp(duration.count(), 0.0f, LONGEST_SECONDS) * 1000);
  if (_haptic) SDL_HapticRumblePlay(_haptic, std::clamp(strength, 0.0f, 1.0f), milliseconds);
}

void Motor::Stop() {
  if (_haptic) SDL_HapticRumbleStop(_haptic);
}

}  // namespace System
