#include "services/object_state/ObjectStateHandler.h"

#include <algorithm>

namespace Game::Modules::ObjectState {

bool StateGroup::GetState(const std::vector<AnyKey>& excludes) const {
  return std::ranges::all_of(_states, [&](const auto& vote) {
    return vote.second || std::ranges::find(excludes, vote.first) != excludes.end();
  });
}

bool ObjectStateHandler::GetState(const AnyKey& key, bool defaultValue,
                                  const std::vector<AnyKey>& excludes) const {
  const auto group = _dict.find(key);
  return group == _dict.end() ? defaultValue : group->second.GetState(excludes);
}

}  // namespace Game::Modules::ObjectState
