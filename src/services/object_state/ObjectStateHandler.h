#pragma once

#include <unordered_map>
#include <vector>

#include "services/object_state/AnyKey.h"

namespace Game::Modules::ObjectState {

// Votes on one thing, which is on unless some source holds it off.
class StateGroup {
 public:
  void SetState(const AnyKey& obj, bool state) { _states.insert_or_assign(obj, state); }
  bool GetState(const std::vector<AnyKey>& excludes = {}) const;
  void Clear() { _states.clear(); }

 private:
  std::unordered_map<AnyKey, bool, AnyKey::Hash> _states;
};

// Votes on many things, by key.
class ObjectStateHandler {
 public:
  void SetState(const AnyKey& key, bool value, const AnyKey& source) { _dict[key].SetState(source, value); }
  // The default holds for a key that nobody has voted on.
  bool GetState(const AnyKey& key, bool defaultValue, const std::vector<AnyKey>& excludes = {}) const;
  void Clear() { _dict.clear(); }

 private:
  std::unordered_map<AnyKey, StateGroup, AnyKey::Hash> _dict;
};

}  // namespace Game::Modules::ObjectState
