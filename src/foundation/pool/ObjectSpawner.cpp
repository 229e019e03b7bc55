/*
 * Maps an id and a pool kind to a collection made at the first rent, and forwards rents and
 * returns to it. Rented instances are stamped with both values, and a return reads them to find
 * the collection again. The root object is made on demand and holds returned instances and those
 * rented asynchronously. `_lastFound` keeps a raw pointer to a collection, so code that replaces
 * or removes collections has to reset it.
 */
#include "foundation/pool/ObjectSpawner.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "foundation/pool/ObjectCollection.h"

namespace DUZ::DesignPattern {
namespace {

// A kind left out here would be skipped by ReturnAll, ClearAll, Destroy and the search across
// kinds. Its value also indexes `_pools`, which needs a slot for it.
constexpr std::array KINDS{EPool::Permanent, EPool::Temporary, EPool::Projectile};

PoolObject& Stamp(PoolObject& obj, const std::string& id, EPool poolType) {
  obj.id = id;
  obj.poolType = poolType;
  return obj;
}

}  // namespace

ObjectSpawner& ObjectSpawner::Instance() { return PerRun<ObjectSpawner>(); }

PoolObject& ObjectSpawner::Rent(const std::string& id, EPool poolType, Object& parent) {
  Instance().Init();
  return Stamp(Instance().GetOrAdd(id, poolType).Rent(parent), id, poolType);
}

Task<Handle<PoolObject>> ObjectSpawner::GetAsync(std::string id, EPool poolType, CancellationToken ct) {
  Object& root = Instance().Init();
  const Handle<PoolObject> obj = co_await Instance().GetOrAdd(id, poolType).RentAsync(root, ct);
  co_return Stamp(*obj, id, poolType);
}

// Not a coroutine itself: the address is copied into the other overload before this returns, so
// `reference` need not outlive the call.
Task<Handle<PoolObject>> ObjectSpawner::GetAsync(const Loader::AssetReference& reference, EPool poolType,
                                                 CancellationToken ct) {
  return GetAsync(reference.Address(), poolType, ct);
}

void ObjectSpawner::Get(std::string id, std::function<void(PoolObject&)> onLoaded, EPool poolType) {
  RentAndCall(std::move(id), std::move(onLoaded), poolType).Forget();
}

Task<> ObjectSpawner::RentAndCall(std::string id, std::function<void(PoolObject&)> onLoaded, EPool poolType) {
  const Handle<PoolObject> obj = co_await GetAsync(id, poolType);
  if (onLoaded) onLoaded(*obj);
}

void ObjectSpawner::Return(Handle<PoolObject> obj) {
  ObjectSpawner& spawner = Instance();
  // There is no root before the first rent or after a full Destroy, and a return is then ignored.
  if (!obj || obj->GetObject().IsDoomed() || !spawner._root) return;
  // Moved under the root first, so that a kept instance does not go down with its last user's
  // parent.
  obj->GetObject().SetParent(*spawner._root);
  ObjectCollection* collection = spawner.Get(obj->id, obj->poolType);
  EPool foundPool{};
  if (collection || spawner.TryFindAny(obj->id, foundPool, collection)) collection->Return(*obj);
}

void ObjectSpawner::Return(Handle<Object> obj) {
  if (obj) Return(obj->Find<PoolObject>());
}

void ObjectSpawner::ReturnAll() {
  for (const EPool kind : KINDS) Instance().ForEach(kind, &ObjectCollection::ReturnAll);
}

// Every instance of every kind goes back before any pool is cleared; Clear's own return then finds none left.
void ObjectSpawner::ClearAll() {
  ReturnAll();
  for (const EPool kind : KINDS) Instance().ForEach(kind, &ObjectCollection::Clear);
}

void ObjectSpawner::ClearPool(EPool poolType) {
  Instance().ForEach(poolType, &ObjectCollection::ReturnAll);
  Instance().ForEach(poolType, &ObjectCollection::Clear);
}

void ObjectSpawner::Destroy(bool everything) {
  ObjectSpawner& spawner = Instance();
  for (const EPool kind : KINDS) {
    if (kind == EPool::Permanent && !everything) continue;
    // Disposing before the map lets go makes a rent that is still waiting throw, instead of
    // handing out an instance of a pool that can no longer be found.
    spawner.ForEach(kind, &ObjectCollection::Dispose);
    spawner.PoolsOf(kind).clear();
  }
  spawner._lastFound.reset();
  if (everything && spawner._root) std::exchange(spawner._root, nullptr)->Destroy();
}

Object& ObjectSpawner::Init() {
  if (!_root) {
    _root = Object::Create("Game Object Spawner");
    _root->KeepAcrossScenes();
  }
  return *_root;
}

ObjectCollection* ObjectSpawner::Get(const std::string& id, EPool poolType) {
  // Both id and kind have to match, since the same id may exist under two kinds. A miss is not
  // remembered.
  if (_lastFound && _lastFound->poolType == poolType && _lastFound->id == id) return _lastFound->collection;
  const auto found = PoolsOf(poolType).find(id);
  if (found == PoolsOf(poolType).end()) return nullptr;
  _lastFound = {id, poolType, found->second.get()};
  return _lastFound->collection;
}

bool ObjectSpawner::TryFindAny(const std::string& id, EPool& foundPool, ObjectCollection*& collection) {
  for (const EPool kind : KINDS) {
    foundPool = kind;
    collection = Get(id, kind);
    if (collection) return true;
  }
  return false;
}

ObjectCollection& ObjectSpawner::Add(EPool poolType, const std::string& id,
                                     std::shared_ptr<ObjectCollection> collection) {
  _lastFound.reset();
  return *(PoolsOf(poolType)[id] = std::move(collection));
}

ObjectCollection& ObjectSpawner::GetOrAdd(const std::string& id, EPool poolType) {
  ObjectCollection* collection = Get(id, poolType);
  if (collection) return *collection;
  // A clash is logged but not refused: renting "a" as Projectile while it exists as Temporary logs
  // once and makes a second pool, which later rents find directly.
  if (EPool other{}; TryFindAny(id, other, collection)) {
    Log::Error("Pool id '{0}' already exists in {1}.", id, EnumName(other));
  }
  return Add(poolType, id, std::make_shared<ObjectCollection>(id));
}

void ObjectSpawner::ForEach(EPool poolType, void (ObjectCollection::*operation)()) {
  for (const auto& [id, collection] : PoolsOf(poolType)) (*collection.*operation)();
}

}  // namespace DUZ::DesignPattern
