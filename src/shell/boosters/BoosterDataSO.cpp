/*
 * Searches the catalogue of boosters by token, by type or by unlock level. The lookups share one
 * linear search, and the Require forms turn a missing entry into an exception. The entries
 * returned lie inside boosterDatas, so they hold only while that vector is unchanged.
 */
#include "shell/boosters/BoosterDataSO.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/EnumName.h"

namespace Game::MainGame {
namespace {

// The field may be a member pointer or a function, as std::ranges::find takes either as its
// projection.
template <class Value, class Field>
const BoosterData* FirstWith(const std::vector<BoosterData>& entries, Value value, Field field) {
  const auto found = std::ranges::find(entries, value, field);
  return found == entries.end() ? nullptr : &*found;
}

template <class Key>
const BoosterData& Required(const BoosterData* entry, Key key) {
  if (entry) return *entry;
  throw std::runtime_error("The catalogue of boosters has no entry for " + EnumName(key) + ".");
}

}  // namespace

const BoosterData* BoosterDataSO::GetBoosterData(Enum::ResourceType token) const {
  return FirstWith(boosterDatas, token, &BoosterData::resourceType);
}

const BoosterData* BoosterDataSO::GetBoosterData(Enum::BoosterType booster) const {
  return FirstWith(boosterDatas, booster, &BoosterData::boosterType);
}

const BoosterData& BoosterDataSO::Require(Enum::ResourceType token) const {
  return Required(GetBoosterData(token), token);
}

const BoosterData& BoosterDataSO::Require(Enum::BoosterType booster) const {
  return Required(GetBoosterData(booster), booster);
}

Sprite BoosterDataSO::GetIcon(Enum::BoosterType booster) const {
  const BoosterData* entry = GetBoosterData(booster);
  // A missing entry gives a default Sprite instead of an exception.
  return entry ? Sprite(entry->iconBooster) : Sprite();
}

const BoosterData* BoosterDataSO::GetTutorial(int level) const {
  // The unlock level is a ConfigValue, so it is resolved again for each entry looked at.
  return FirstWith(boosterDatas, level, [](const BoosterData& entry) { return entry.levelUnlock.GetInt(); });
}

}  // namespace Game::MainGame
