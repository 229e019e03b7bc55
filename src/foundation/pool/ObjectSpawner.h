#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "foundation/loader/AssetReference.h"
#include "foundation/pool/PoolObject.h"

namespace DUZ::DesignPattern {

class ObjectCollection;

// Rents out instances of the catalogue's templates, by address, and takes them back. An instance comes active
// and as its last user left it. Renting an address that has no template fails.
class ObjectSpawner {
 public:
  // At once and straight under `parent`: the way to rent thousands.
  static PoolObject& Rent(const std::string& id, EPool poolType, Object& parent);

  // Under the spawner's root. These wait only for a template that is not loaded yet.
  static Task<Handle<PoolObject>> GetAsync(std::string id, EPool poolType, CancellationToken ct = {});
  static Task<Handle<PoolObject>> GetAsync(const Loader::AssetReference& reference, EPool poolType,
                                           CancellationToken ct = {});
  static void Get(std::string id, std::function<void(PoolObject&)> onLoaded, EPool poolType);

  static void Return(Handle<PoolObject> obj);
  static void Return(Handle<Object> obj);
  static void ReturnAll();

  // Take every instance back and destroy it.
  static void ClearAll();
  static void ClearPool(EPool poolType);
  // Disposes of the pools; of the permanent ones and the root only with `everything`.
  static void Destroy(bool everything);

 private:
  using Pools = std::map<std::string, std::shared_ptr<ObjectCollection>>;

  static ObjectSpawner& Instance();
  static Task<> RentAndCall(std::string id, std::function<void(PoolObject&)> onLoaded, EPool poolType);

  Object& Init();
  Pools& PoolsOf(EPool poolType) { return _pools[static_cast<std::size_t>(poolType)]; }
  ObjectCollection* Get(const std::string& id, EPool poolType);
  bool TryFindAny(const std::string& id, EPool& foundPool, ObjectCollection*& collection);
  ObjectCollection& Add(EPool poolType, const std::string& id, std::shared_ptr<ObjectCollection> collection);
  ObjectCollection& GetOrAdd(const std::string& id, EPool poolType);
  void ForEach(EPool poolType, void (ObjectCollection::*operation)());

  // The pool found last: a board rents from a few, mostly many times in a row, and a name costs a search.
  struct Found {
    std::string id;
    EPool poolType{};
    ObjectCollection* collection = nullptr;
  };

  std::array<Pools, 3> _pools;
  std::optional<Found> _lastFound;
  Handle<Object> _root;
};

}  // namespace DUZ::DesignPattern

namespace Game {
using DUZ::DesignPattern::ObjectSpawner;
}
