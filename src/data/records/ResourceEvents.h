#pragma once

#include <string>

#include "data/enums/ResourceType.h"

namespace Game::MainGame::Tracker {

// Raised after every grant.
struct ResourceEarnEvent {
  Enum::ResourceType resourceType = Enum::ResourceType::None;
  int value = 0;
  std::string source;
  std::string group;
};

// Raised after every spend.
struct ResourceSpendEvent {
  Enum::ResourceType resourceType = Enum::ResourceType::None;
  int value = 0;
  std::string spendOnItem;
};

}  // namespace Game::MainGame::Tracker
