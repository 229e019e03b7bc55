#pragma once

#include <string>

namespace DUZ::Loader {

// Points at an asset of the catalogue by its identifier, or by a key where it has none.
struct AssetReference {
  const std::string& Address() const { return assetId.empty() ? runtimeKey : assetId; }

  std::string assetId;
  std::string runtimeKey;
};

}  // namespace DUZ::Loader
