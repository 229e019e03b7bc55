#pragma once

#include <boost/describe/enum.hpp>

namespace Game::Enum {

// The game mode under which level tables are grouped.
enum class GameType { Mode1, Mode2, Mode3 };
BOOST_DESCRIBE_ENUM(GameType, Mode1, Mode2, Mode3)

enum class GameStateType { NotInGame, InGame };
BOOST_DESCRIBE_ENUM(GameStateType, NotInGame, InGame)

}  // namespace Game::Enum
