#pragma once

#include <boost/describe/class.hpp>

#include "data/enums/ResourceType.h"

namespace Game::MainGame {

// A reward as an asset holds it.
struct Reward {
  Enum::ResourceType resourceType = Enum::ResourceType::None;
  int amount = 0;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (resourceType, amount))

}  // namespace Game::MainGame
