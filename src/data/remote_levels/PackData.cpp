#include "data/remote_levels/PackData.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Game::RemoteLevel {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Map, map, difficulty, time, tut)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PackData::Level, index, level, maps)

Map PackData::Level::GetMap(int round) const {
  return round >= 0 && round < std::ssize(maps) ? maps[round] : Map();
}

void PackData::Init() {
  if (!dictionary.empty()) return;
  if (totalLevelOfPart < 1) throw std::runtime_error("The parts of the pack \"" + packID + "\" have no length.");
  startLevelsOfPart.clear();
  for (int position = 0; const Level& level : levels) {
    dictionary.try_emplace(level.level, level);
    if (position++ % totalLevelOfPart == 0) startLevelsOfPart.push_back(level.level);
  }
}

PackData::Level PackData::GetLevel(int lv) {
  Init();
  const auto found = dictionary.find(lv);
  return found == dictionary.end() ? Level() : found->second;
}

std::pair<int, int> PackData::GetStartLevelOfNextPart(int currentLevel) {
  Init();
  if (currentLevel == 1) return {0, 0};
  for (int part = 0; part < std::ssize(startLevelsOfPart); ++part) {
    if (startLevelsOfPart[part] > currentLevel) return {part, startLevelsOfPart[part]};
  }
  return {0, 0};
}

void to_json(nlohmann::json& json, const PackData& pack) {
  json = {{"totalPart", pack.totalPart},
          {"totalLevelOfPart", pack.totalLevelOfPart},
          {"packID", pack.packID},
          {"levels", pack.levels}};
}

void from_json(const nlohmann::json& json, PackData& pack) {
  pack = {.totalPart = json.value("totalPart", 0),
          .totalLevelOfPart = json.value("totalLevelOfPart", 0),
          .packID = json.value("packID", ""),
          .levels = json.value("levels", std::vector<PackData::Level>())};
}

}  // namespace Game::RemoteLevel
