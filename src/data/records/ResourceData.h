#pragma once

#include <boost/describe/class.hpp>

#include <map>
#include <string>

#include "data/enums/ResourceType.h"
#include "engine/core/Signal.h"
#include "foundation/save/PlayerSave.h"

namespace Game::MainGame {

// What the player owns. A count never drops below 0 and never overflows. Whoever changes one saves the
// record. `defaultValue` is the count of a resource that has no entry, and `source` is only passed on to the
// listeners.
struct ResourceData : DUZ::SaveLoadData::SaveData {
  // The type, the new count, the previous count and the source.
  using OnUpdated = Signal<Enum::ResourceType, int, int, const std::string&>;

  void Init() override {}

  int Get(Enum::ResourceType type, int defaultValue = 0) const;
  void Set(Enum::ResourceType type, int total, int defaultValue = 0, const std::string& source = {});
  // A negative `total` spends. It does nothing at all for LiveToken.
  void Add(Enum::ResourceType type, int total, int defaultValue = 0, const std::string& source = {});
  void Use(Enum::ResourceType type, int total, int defaultValue = 0, const std::string& source = {});

  std::map<Enum::ResourceType, int> resources;
  OnUpdated onUpdated;
};
BOOST_DESCRIBE_STRUCT(ResourceData, (), (resources))

}  // namespace Game::MainGame
