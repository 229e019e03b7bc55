#pragma once

#include <string>
#include <vector>

#include "data/config/ConfigValue.h"
#include "data/enums/BoosterType.h"
#include "data/enums/ResourceType.h"
#include "engine/render/Sprite.h"

namespace Game::MainGame {

struct BoosterData {
  // The token that pays for one use.
  Enum::ResourceType resourceType = Enum::ResourceType::None;
  Enum::BoosterType boosterType{};
  // Keys of the string table.
  std::string name;
  std::string description;
  std::string iconBooster;
  ConfigValue levelUnlock;
  // In coins, for one offer's tokens.
  int priceBooster = 0;
};
BOOST_DESCRIBE_STRUCT(BoosterData, (),
                      (resourceType, boosterType, name, description, iconBooster, levelUnlock, priceBooster))

// The catalogue of boosters. Its images are sprite names. Each lookup gives the first match, or nothing.
struct BoosterDataSO {
  static constexpr const char* PATH = "BoosterDataSO";

  const BoosterData* GetBoosterData(Enum::ResourceType token) const;
  const BoosterData* GetBoosterData(Enum::BoosterType booster) const;
  // The same for an entry that the game cannot do without: throws when there is none.
  const BoosterData& Require(Enum::ResourceType token) const;
  const BoosterData& Require(Enum::BoosterType booster) const;
  Sprite GetIcon(Enum::BoosterType booster) const;
  // The booster that unlocks on that level.
  const BoosterData* GetTutorial(int level) const;

  std::string boosterBg;
  std::string boosterLockBg;
  std::vector<BoosterData> boosterDatas;
};
BOOST_DESCRIBE_STRUCT(BoosterDataSO, (), (boosterBg, boosterLockBg, boosterDatas))

}  // namespace Game::MainGame
