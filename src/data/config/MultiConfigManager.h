#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/config/ConfigValue.h"
#include "foundation/patterns/PersistentSingleton.h"

namespace Game {

struct MultiConfigData {
  // Each entry's value travels as its default.
  std::vector<ConfigValue> configs;
};
BOOST_DESCRIBE_STRUCT(MultiConfigData, (), (configs))

// Unpacks a whole list of configuration values that came as one remote value.
class MultiConfigManager : public PersistentSingleton<MultiConfigManager> {
 public:
  void Init() {}

  // Stores the entries of the JSON text on the device, in order. An empty text does nothing. It throws for a
  // text that is no such list, and at an entry without a key.
  void ApplyConfig(const std::string& data);
  // Logs a sample list, to start a new one from.
  static void Test();

  // The last list that was read.
  std::optional<MultiConfigData> multiConfigData;
};

}  // namespace Game
