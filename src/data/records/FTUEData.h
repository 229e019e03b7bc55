#pragma once

#include <boost/describe/class.hpp>

#include "foundation/save/PlayerSave.h"

namespace Game::MainGame {

// Which first-time booster gifts have been given.
struct FTUEData : DUZ::SaveLoadData::SaveData {
  void Init() override {}

  bool hintBoosterTut = false;
  bool rulerBoosterTut = false;
};
BOOST_DESCRIBE_STRUCT(FTUEData, (), (hintBoosterTut, rulerBoosterTut))

}  // namespace Game::MainGame
