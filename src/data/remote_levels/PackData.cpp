/*
 * Indexes the pack's levels at the first lookup, by level number and by the start of each part;
 * the lookups call Init themselves.
 */
#include "data/remote_levels/PackData.h"

#include <stdexcept>

namespace Game::RemoteLevel {

Map PackData::Level::GetMap(int round) const {
  return round >= 0 && round < std::ssize(maps) ? maps[round] : Map();
}

void PackData::Init() {
  if (!dictionary.empty()) return;
  if (totalLevelOfPart < 1)
    throw std::runtime_error("The parts of the pack \"" + packID + "\" have no length.");
  // Rounds up: 25 levels in parts of 10 give 24 / 10 + 1 = 3 parts.
  startLevelsOfPart.assign((std::ssize(levels) - 1) / totalLevelOfPart + 1, 0);
  for (int position = 0; const Level& level : levels) {
    dictionary.try_emplace(level.level, level);
    if (position % totalLevelOfPart == 0) startLevelsOfPart[position / totalLevelOfPart] = level.level;
    ++position;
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
  // With parts that start at levels 1, 11 and 21, level 12 gives {2, 21}.
  for (int part = 0; part < std::ssize(startLevelsOfPart); ++part) {
    if (startLevelsOfPart[part] > currentLevel) return {part, startLevelsOfPart[part]};
  }
  return {0, 0};
}

}  // namespace Game::RemoteLevel
