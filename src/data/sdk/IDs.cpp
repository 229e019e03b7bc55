#include "data/sdk/IDs.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/core/EnumName.h"

namespace Game::SDK {

IDs::ID IDs::GetID(EIDType key) const {
  if (IsIndexStale(key)) BuildIndex();
  const ID* entry = _idDict.contains(key) ? &ids.at(_idDict.at(key)) : nullptr;
  fmt::print("---IDCONFIG GetID {} {} {} {}\n", EnumName(key),
             entry ? std::to_string(entry->values.size()) : "NOT CONTAINS", ids.size(), _idDict.size());
  if (entry) return *entry;
  ReportKinds();
  return {};
}

void IDs::SetID(EIDType key, std::vector<std::string> values) {
  if (const auto entry = std::ranges::find(ids, key, &ID::key); entry != ids.end()) {
    entry->values = std::move(values);
  } else {
    ids.push_back({key, std::move(values)});
  }
}

// The list is open to anyone, so it may have grown, shrunk, been reordered or had an entry replaced since the
// index was made. A kind that the index lacks is looked for anew too: the list is short.
bool IDs::IsIndexStale(EIDType key) const {
  const auto found = _idDict.find(key);
  return _indexedSize != ids.size() || found == _idDict.end() || ids[found->second].key != key;
}

void IDs::BuildIndex() const {
  _idDict.clear();
  for (std::size_t position = 0; position < ids.size(); ++position) _idDict[ids[position].key] = position;
  _indexedSize = ids.size();
}

void IDs::ReportKinds() const {
  std::set<EIDType> reported;
  for (const ID& entry : ids) {
    if (!reported.insert(entry.key).second) continue;
    fmt::print("---IDCONFIG TEST not contain {} {}\n", EnumName(entry.key),
               ids.at(_idDict.at(entry.key)).values.size());
  }
}

}  // namespace Game::SDK
