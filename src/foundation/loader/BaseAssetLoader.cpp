/*
 * Both loaders share one instantiation helper and differ in how they treat a path and a failure.
 * The catalogue one uses the path as it is and wraps the running task, turning a failure into a
 * logged null. The other turns the path into an address first and lets a failure reach whoever
 * awaits the task.
 */
#include "foundation/loader/BaseAssetLoader.h"

#include "engine/core/Recover.h"
#include "engine/scene/Scenes.h"

namespace DUZ::Loader {
namespace {

constexpr std::string_view TEMPLATE_EXTENSION = ".template";

Task<Handle<Object>> Instantiate(const std::string& address, Object* parent) {
  return Catalogue::InstantiateAsync(address, parent ? *parent : Scenes::Active());
}

// Takes the instantiation already under way, so that the parent is not kept past this frame.
Task<Handle<Object>> LogFailure(Task<Handle<Object>> instantiation, std::string path) {
  const auto made = co_await Recover(std::move(instantiation), {.level = Log::Level::Error});
  if (made) co_return *made;
  Log::Error("Failed to instantiate object at path: {}", path);
  co_return nullptr;
}

}  // namespace

Task<Handle<Object>> CatalogueLoader::InstantiateObjAsync(const std::string& path, Object* parent) const {
  return LogFailure(Instantiate(path, parent), path);
}

Task<Handle<Object>> ResourcesAssetLoader::InstantiateObjAsync(const std::string& path,
                                                               Object* parent) const {
  return Instantiate(AddressOf(path), parent);
}

std::string ResourcesAssetLoader::AddressOf(std::string path) const {
  // Erasing leaves `at` where the next search starts, so inner extensions go as well:
  // "a.template/b.template" becomes "a/b".
  for (std::size_t at = 0; (at = path.find(TEMPLATE_EXTENSION, at)) != std::string::npos;) {
    path.erase(at, TEMPLATE_EXTENSION.size());
  }
  return path;
}

}  // namespace DUZ::Loader
