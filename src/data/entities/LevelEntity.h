#pragma once

#include <map>
#include <string>
#include <vector>

namespace Game::Service::Database {

class Row;

// One row of a level table: for each pack, the rooms that are played as the level's rounds. A pack's cell
// reads "map,difficulty,timeLimit,description;map..." and may stop after any field.
struct LevelEntity {
  static constexpr int TOTAL_PACK = 20;
  static constexpr const char* LEVEL = "Level";
  static constexpr const char* REWARD = "Reward";
  static constexpr char Separator = ';';
  static constexpr char Separator2 = ',';

  struct RoomData {
    RoomData() = default;
    RoomData(std::string map, int difficulty, int timeLimit, std::string description)
        : map(std::move(map)),
          difficulty(difficulty),
          description(std::move(description)),
          timeLimit(timeLimit) {}

    bool IsValid() const { return !map.empty(); }
    bool operator==(const RoomData&) const = default;

    std::string map;
    int difficulty = 0;
    std::string description;
    // -1 when the cell gives none.
    int timeLimit = 0;
  };

  struct MapData {
    // Empty past the last room. A negative index throws.
    RoomData GetRoom(int index) const;

    std::vector<RoomData> rooms;
  };

  // A pack that is blank or cannot be read is left out.
  explicit LevelEntity(const Row& row);

  // What the pack lacks is taken from pack 0; these throw when that is missing too.
  RoomData GetRound(int index, int packIndex) const;
  RoomData GetMap() const { return GetRound(0, 0); }
  int GetTotalMap(int packIndex) const;

  int LevelID = 0;
  std::map<int, MapData> Maps;
  // A reward string.
  std::string Rewards;
};

// The older form of a level row, with a single map.
struct GameLevelEntity {
  explicit GameLevelEntity(const Row& row);

  const std::string& GetMap() const { return Map; }

  int LevelID = 0;
  std::string Map;
  std::string Rewards;
};

}  // namespace Game::Service::Database
