/*
 * Hands out the store by reference, so what a caller writes lands in the manager's own copy.
 */
#include "data/config/ConfigValueManager.h"

#include <stdexcept>

namespace Game {

ConfigDictionary& ConfigValueManager::ConfigDictionary() {
  if (!_configDictionary) throw std::logic_error("The configuration store has not been started.");
  return *_configDictionary;
}

}  // namespace Game
