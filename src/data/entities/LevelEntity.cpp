/*
 * Turns level rows into packs of rooms. The constructor tries the pack columns in turn, ReadPack
 * splits a cell into rooms, and ParseRoom splits a room into fields. GetRound and GetTotalMap then
 * fall back on pack 0.
 */
#include "data/entities/LevelEntity.h"

#include <fmt/core.h>

#include <stdexcept>

#include "data/tables/Table.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Game::Service::Database {
namespace {

constexpr int NO_TIME_LIMIT = -1;

// Throws when a number does not parse.
LevelEntity::RoomData ParseRoom(std::string_view text) {
  const auto fields = Strings::Split(text, LevelEntity::Separator2);
  // An absent field takes the default, while one that is present but does not parse throws.
  const auto number = [&](std::size_t index, int absent) {
    if (index >= fields.size()) return absent;
    const std::optional<int> value = Strings::ParseInt(fields[index]);
    if (!value) {
      throw std::invalid_argument(fmt::format("The room \"{}\" has a field that is no whole number.", text));
    }
    return *value;
  };
  // "m1,2" gives map "m1", difficulty 2, time limit -1 and an empty description.
  return {fields[0], number(1, 0), number(2, NO_TIME_LIMIT), fields.size() > 3 ? fields[3] : ""};
}

std::optional<LevelEntity::MapData> ReadPack(const Row& row, int levelId, int packIndex) {
  const std::string column = fmt::format("Pack_{0}", packIndex);
  // The tables have fewer pack columns than are tried.
  if (!row.HasColumn(column)) return std::nullopt;
  // One bad room costs its whole pack, but the level and its other packs still load.
  try {
    const auto cell = row.Get<std::string>(column);
    if (Strings::IsBlank(cell)) return std::nullopt;
    LevelEntity::MapData pack;
    for (const auto& room : Strings::Split(Strings::Trim(cell), LevelEntity::Separator)) {
      pack.rooms.push_back(ParseRoom(room));
    }
    return pack;
  } catch (const std::exception& error) {
    Log::Warning("Level {} leaves out its pack {}. {}", levelId, packIndex, error.what());
    return std::nullopt;
  }
}

}  // namespace

LevelEntity::RoomData LevelEntity::MapData::GetRoom(int index) const {
  // The signed size lets a negative index pass the comparison and reach at(), which throws.
  return index < std::ssize(rooms) ? rooms.at(index) : RoomData();
}

LevelEntity::LevelEntity(const Row& row)
    : LevelID(row.Get<int>(LEVEL)), Rewards(row.Get<std::string>(REWARD)) {
  for (int packIndex = 0; packIndex < TOTAL_PACK; ++packIndex) {
    if (auto pack = ReadPack(row, LevelID, packIndex)) Maps[packIndex] = std::move(*pack);
  }
}

LevelEntity::RoomData LevelEntity::GetRound(int index, int packIndex) const {
  const RoomData room = Maps.contains(packIndex) ? Maps.at(packIndex).GetRoom(index) : RoomData();
  // For index 2 in a pack of two rooms, the room is blank, so pack 0's third room is returned.
  return Strings::IsBlank(room.map) ? Maps.at(0).GetRoom(index) : room;
}

int LevelEntity::GetTotalMap(int packIndex) const {
  // Counts the pack's own rooms: a pack of 2 gives 2 even if pack 0 has 5.
  return static_cast<int>(Maps.at(Maps.contains(packIndex) ? packIndex : 0).rooms.size());
}

GameLevelEntity::GameLevelEntity(const Row& row)
    : LevelID(row.Get<int>(LevelEntity::LEVEL)),
      Map(row.Get<std::string>("Map")),
      Rewards(row.Get<std::string>(LevelEntity::REWARD)) {}

}  // namespace Game::Service::Database
