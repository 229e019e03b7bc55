#pragma once

#include <string>

#include "data/enums/ResourceType.h"
#include "foundation/patterns/IEvent.h"

namespace Game::MainGame::Tracker {

// Raised after every grant.
struct ResourceEarnEvent : IEvent {
  Enum::ResourceType resourceType = Enum::ResourceType::None;
  int value = 0;
  std::string source;
  std::string group;
};

// Raised after every spend.
struct ResourceSpendEvent : IEvent {
  Enum::ResourceType resourceType = Enum::ResourceType::None;
  int value = 0;
  std::string spendOnItem;
};

}  // namespace Game::MainGame::Tracker
