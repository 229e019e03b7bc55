#pragma once

#include <string>

#include "data/entities/ItemEntity.h"
#include "data/enums/RewardStatType.h"
#include "engine/core/EnumName.h"

namespace Game::Service::Database {

// An amount of one item, and how its granting is shown.
struct RewardEntity {
  std::string ToString() const { return item.id + " " + std::to_string(value) + " " + EnumName(stat); }

  ItemEntity item;
  int value = 0;
  std::string description;
  Enum::RewardStatType stat = Enum::RewardStatType::None;
};

}  // namespace Game::Service::Database
