#pragma once

#include <boost/describe/enum.hpp>

namespace Game::Enum {

// How a granted reward is displayed.
enum class RewardStatType { None, Minimize, Hidden };
BOOST_DESCRIBE_ENUM(RewardStatType, None, Minimize, Hidden)

}  // namespace Game::Enum
