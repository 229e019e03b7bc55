/*
 * Routes changes through Set, which raises a negative total to 0, stores it and then tells the
 * listeners. Add and Use first work out the new total from Get.
 */
#include "data/records/ResourceData.h"

#include "engine/core/Math.h"
#include "foundation/json/Json.h"

template struct JsonRecord<Game::MainGame::ResourceData>;

namespace Game::MainGame {

using Enum::ResourceType;

int ResourceData::Get(ResourceType type, int defaultValue) const {
  const auto entry = resources.find(type);
  // A stored text that was written elsewhere may hold a count below 0.
  return entry == resources.end() ? defaultValue : std::max(entry->second, 0);
}

void ResourceData::Set(ResourceType type, int total, int /*defaultValue*/, const std::string& source) {
  const int value = std::max(total, 0);
  const int previousValue = std::max(std::exchange(resources[type], value), 0);
  // Comes after the store, so a listener that calls Get sees the new count.
  onUpdated.Emit(type, value, previousValue, source);
}

void ResourceData::Add(ResourceType type, int total, int defaultValue, const std::string& source) {
  if (type == ResourceType::LiveToken) return;
  Set(type, SaturatingAdd(Get(type, defaultValue), total), defaultValue, source);
}

void ResourceData::Use(ResourceType type, int total, int defaultValue, const std::string& source) {
  // Widened before the negation, since the lowest int has no positive counterpart. Using 5 of 3
  // gives -2, which Set stores as 0.
  Set(type, SaturatingAdd(Get(type, defaultValue), -std::int64_t{total}), defaultValue, source);
}

}  // namespace Game::MainGame
