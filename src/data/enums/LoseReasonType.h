#pragma once

#include <boost/describe/enum.hpp>

namespace Game::Enum {

// Why a level ended without a win. Analytics reports it by name.
enum class LoseReasonType {
  None,
  FullSlot,
  OutOfMoves,
  BombExploded,
  TimeOut,
  Replay,
  Home,
  OutOfHeart,
  LeaveGame
};
BOOST_DESCRIBE_ENUM(LoseReasonType, None, FullSlot, OutOfMoves, BombExploded, TimeOut, Replay, Home,
                    OutOfHeart, LeaveGame)

}  // namespace Game::Enum
