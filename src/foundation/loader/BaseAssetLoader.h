#pragma once

#include <memory>
#include <string>

#include "engine/assets/Catalogue.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
#include "engine/core/Recover.h"
#include "engine/core/TypeName.h"

namespace DUZ::Loader {

// A source of assets. A missing asset is logged and gives null; a cancelled load stays cancelled.
class BaseAssetLoader {
 public:
  virtual ~BaseAssetLoader() = default;

  template <class T>
  Task<std::shared_ptr<const T>> LoadAssetAsync(const std::string& path) const {
    return Load<T>(AddressOf(path));
  }

  // Without a parent, at the top of the active scene.
  virtual Task<Handle<Object>> InstantiateObjAsync(const std::string& path, Object* parent) const = 0;
  virtual void ReleaseObj(Object& obj) const { obj.Destroy(); }

 private:
  virtual std::string AddressOf(std::string path) const { return path; }

  template <class T>
  static Task<std::shared_ptr<const T>> Load(std::string address) {
    const auto asset = co_await Recover(Catalogue::Load<T>(address), {.level = Log::Level::Alert},
                                        std::shared_ptr<const T>());
    if (!asset) Log::Error("{} not found at path: {}", TypeName<T>(), address);
    co_return asset;
  }
};

// By catalogue address. A template that cannot be instantiated is logged and gives null.
class CatalogueLoader : public BaseAssetLoader {
 public:
  Task<Handle<Object>> InstantiateObjAsync(const std::string& path, Object* parent) const override;
};

// By the path of a shipped resource, which may carry a template's extension. A missing template fails.
class ResourcesAssetLoader : public BaseAssetLoader {
 public:
  Task<Handle<Object>> InstantiateObjAsync(const std::string& path, Object* parent) const override;

 private:
  std::string AddressOf(std::string path) const override;
};

}  // namespace DUZ::Loader
