#pragma once

#include <string>

#include "engine/core/PerRun.h"
#include "platform/localization/Localization.h"

namespace Game::Support::LocalizedStringFetcher {

// The key's text in the selected language, on a later frame.
inline Task<std::string> GetAsync(std::string key) {
  return PerRun<Platform::Localization>().LoadText(std::move(key));
}

}  // namespace Game::Support::LocalizedStringFetcher
