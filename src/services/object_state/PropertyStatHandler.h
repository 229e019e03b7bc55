#pragma once

#include <unordered_map>

#include "services/object_state/AnyKey.h"

namespace Game::Modules::ObjectState {

// A value of any type.
using PropertyValue = std::any;

// One value for each key. An entry keeps the type it was made with: to any other it is closed, and reads as
// the default.
class PropertyStatHandler {
 public:
  template <class V>
  void Add(const AnyKey& key, V value) {
    PropertyValue& entry = _dict[key];
    if (!entry.has_value() || entry.type() == typeid(V)) entry = std::move(value);
  }

  template <class V>
  V GetValue(const AnyKey& key, V defaultValue) const {
    const auto entry = _dict.find(key);
    const V* value = entry == _dict.end() ? nullptr : std::any_cast<V>(&entry->second);
    return value ? *value : defaultValue;
  }

  void Clear() { _dict.clear(); }

 private:
  std::unordered_map<AnyKey, PropertyValue, AnyKey::Hash> _dict;
};

}  // namespace Game::Modules::ObjectState
