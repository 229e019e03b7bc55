#pragma once

#include <optional>

#include "data/config/ConfigDictionary.h"
#include "foundation/patterns/PersistentSingleton.h"

namespace Game {

// Owns the run's configuration store.
class ConfigValueManager : public PersistentSingleton<ConfigValueManager> {
 public:
  // Starts an empty store, in place of any earlier one.
  void Init() { _configDictionary.emplace(); }

  // Throws before Init.
  Game::ConfigDictionary& ConfigDictionary();
  void SetConfigDictionary(Game::ConfigDictionary store) { _configDictionary = std::move(store); }

 private:
  std::optional<Game::ConfigDictionary> _configDictionary;
};

}  // namespace Game
