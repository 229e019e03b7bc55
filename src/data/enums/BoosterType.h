#pragma once

#include <boost/describe/enum.hpp>

namespace Game::Enum {

// The advertisement rules name their rewarded offers after these members.
enum class BoosterType {
  Replay,
  Ruler,
  Hint,
  SkipLevel,
  FreezeTime,
  Hammer,
  Magic,
  Shuffle,
  AddSlot,
  ReviveTime,
  ReviveLive
};
BOOST_DESCRIBE_ENUM(BoosterType, Replay, Ruler, Hint, SkipLevel, FreezeTime, Hammer, Magic, Shuffle, AddSlot,
                    ReviveTime, ReviveLive)

enum class BoosterState { WaitingForTarget, Animating, End, Cancel };
BOOST_DESCRIBE_ENUM(BoosterState, WaitingForTarget, Animating, End, Cancel)

}  // namespace Game::Enum
