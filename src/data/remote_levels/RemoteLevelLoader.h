#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/remote_levels/Room.h"
#include "engine/core/Task.h"
#include "foundation/patterns/PersistentSingleton.h"

namespace Game::RemoteLevel {

// The level texts that remote configuration has delivered in this run. They stand in for the shipped ones.
class RemoteLevelLoader : public PersistentSingleton<RemoteLevelLoader> {
 public:
  // Pack, level, round.
  static constexpr const char* KEY = "RemoteLevel_{0}_{1}_{2}";

  Task<> Init() { co_return; }
  // Replaces everything that was delivered before.
  void UpdateConfig(std::map<std::string, std::string> map) { _remoteLevelData = std::move(map); }

  Room GetRoom(const std::string& levelPack, int level, int round) const;
  // From the base pack, exactly as stored. Empty when there is none.
  std::string GetLevelRemoteJson(int level, int round) const;
  // Does nothing before the first delivery, and throws for a room that is there already.
  void AddRoom(const std::string& levelPack, int level, int round, std::string data);

 private:
  std::optional<std::map<std::string, std::string>> _remoteLevelData;
};

}  // namespace Game::RemoteLevel
