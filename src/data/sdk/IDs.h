#pragma once

#include <boost/describe/class.hpp>

#include <map>
#include <string>
#include <vector>

#include "data/sdk/EIDType.h"

namespace Game::SDK {

// The identifiers of the outside services, by kind.
class IDs {
 public:
  struct ID {
    // The Android value, or the empty text.
    std::string GetValue() const { return values.empty() ? "" : values.front(); }
    // Throws when there is none for that platform.
    std::string GetValue(EPlatform platform) const { return values.at(static_cast<int>(platform)); }

    EIDType key{};
    // In the order of EPlatform.
    std::vector<std::string> values;
  };

  // The last entry of that kind, or an empty one. It reports the lookup on standard output, without any
  // value.
  ID GetID(EIDType key) const;
  // Changes the first entry of that kind, or appends one.
  void SetID(EIDType key, std::vector<std::string> values);

  std::vector<ID> ids;

 private:
  bool IsIndexStale(EIDType key) const;
  void BuildIndex() const;
  void ReportKinds() const;

  // Positions in `ids`, when it had `_indexedSize` entries.
  mutable std::map<EIDType, std::size_t> _idDict;
  mutable std::size_t _indexedSize = 0;
};
BOOST_DESCRIBE_STRUCT(IDs::ID, (), (key, values))
BOOST_DESCRIBE_STRUCT(IDs, (), (ids))

}  // namespace Game::SDK
