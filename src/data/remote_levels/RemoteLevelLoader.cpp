/*
 * Keeps delivered level texts in one map whose keys join pack, level and round, so level 3, round
 * 1 of the base pack is "RemoteLevel_Base_3_1". Until UpdateConfig has run there is no map, and a
 * lookup gives an empty Room.
 */
#include "data/remote_levels/RemoteLevelLoader.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Game::RemoteLevel {

Room RemoteLevelLoader::GetRoom(const std::string& levelPack, int level, int round) const {
  if (!_remoteLevelData) return {};
  const auto found = _remoteLevelData->find(fmt::format(KEY, levelPack, level, round));
  return found == _remoteLevelData->end() ? Room() : Room{found->first, found->second};
}

std::string RemoteLevelLoader::GetLevelRemoteJson(int level, int round) const {
  return GetRoom("Base", level, round).data;
}

void RemoteLevelLoader::AddRoom(const std::string& levelPack, int level, int round, std::string data) {
  if (!_remoteLevelData) return;
  const auto [entry, isNew] =
      _remoteLevelData->try_emplace(fmt::format(KEY, levelPack, level, round), std::move(data));
  // The stored text is untouched here, since try_emplace does not overwrite.
  if (!isNew) throw std::invalid_argument(fmt::format("There is already a room \"{}\".", entry->first));
}

}  // namespace Game::RemoteLevel
