#pragma once

#include <boost/describe/class.hpp>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Game::RemoteLevel {

// One round of a level.
struct Map {
  std::string map;
  int difficulty = 0;
  int time = 0;
  std::string tut;
};
BOOST_DESCRIBE_STRUCT(Map, (), (map, difficulty, time, tut))

// A pack of levels that is delivered in parts of equal length.
struct PackData {
  struct Level {
    bool IsValid() const { return !maps.empty(); }
    // Empty for a round that the level does not have.
    Map GetMap(int round) const;

    int index = 0;
    int level = 0;
    std::vector<Map> maps;
  };

  // Derives `dictionary` and `startLevelsOfPart`, once. Throws when a part has no length.
  void Init();
  // Empty for an unknown number.
  Level GetLevel(int lv);
  // The first part that opens after that level, and its first level; (0, 0) on level 1 and in the last part.
  std::pair<int, int> GetStartLevelOfNextPart(int currentLevel);

  int totalPart = 0;
  int totalLevelOfPart = 0;
  std::string packID;
  std::vector<Level> levels;

  std::vector<int> startLevelsOfPart;
  std::map<int, Level> dictionary;
};
BOOST_DESCRIBE_STRUCT(PackData::Level, (), (index, level, maps))
BOOST_DESCRIBE_STRUCT(PackData, (), (totalPart, totalLevelOfPart, packID, levels))

}  // namespace Game::RemoteLevel
