/*
 * Looks the configuration asset up on first use and shares it for the run; a failed search is not
 * remembered, so the next call searches again.
 */
#include "data/sdk/ConfigHandler.h"

#include <fmt/core.h>

#include "engine/assets/Catalogue.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"

namespace Game::SDK {

std::shared_ptr<const Config> ConfigHandler::GetConfig() {
  auto& config = PerRun<ConfigHandler>()._config;
  if (!config) {
    config = Catalogue::Find<Config>(Path);
    fmt::print("---GETCONFIG {}\n", Strings::FromBool(config != nullptr));
  }
  return config;
}

}  // namespace Game::SDK
