#pragma once

#include "engine/core/PerRun.h"
#include "foundation/loader/BaseAssetLoader.h"

namespace DUZ::Loader {

// Loads from the catalogue. Whatever is missing is logged and gives null.
class AssetLoader {
 public:
  template <class T>
  static Task<std::shared_ptr<const T>> GetAssetAsync(const std::string& path) {
    return BackEnd().LoadAssetAsync<T>(path);
  }

  static Task<Handle<Object>> InstantiateObj(const std::string& path, Object* parent = nullptr) {
    return BackEnd().InstantiateObjAsync(path, parent);
  }

  static void ReleaseObj(Object& obj) { BackEnd().ReleaseObj(obj); }

 private:
  static const BaseAssetLoader& BackEnd() { return PerRun<CatalogueLoader>(); }
};

}  // namespace DUZ::Loader

namespace Game {
using DUZ::Loader::AssetLoader;
}
