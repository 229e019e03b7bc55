#pragma once

#include <boost/describe/enum.hpp>

namespace Game::Modules::Progress {

// The kinds of player that the advertisement rules tell apart.
enum class PresetType { Normal, IAP, Special };
BOOST_DESCRIBE_ENUM(PresetType, Normal, IAP, Special)

}  // namespace Game::Modules::Progress
