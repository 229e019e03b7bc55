#pragma once

#include <memory>
#include <string>

#include "data/sdk/IDs.h"

namespace Game::SDK {

// The asset that holds the identifiers of the outside services, so that none is written in code.
struct Config {
  std::string version;
  IDs ids;
};
BOOST_DESCRIBE_STRUCT(Config, (), (version, ids))

class ConfigHandler {
 public:
  // The asset's address, and the folder below the assets that holds its file.
  static constexpr const char* Path = "DazaRorIDConfig";
  static constexpr const char* ConfigPath = "DazaRor/IDConfig/Resources";

  // Null when the asset is missing.
  static std::shared_ptr<const Config> GetConfig();

 private:
  std::shared_ptr<const Config> _config;
};

}  // namespace Game::SDK
