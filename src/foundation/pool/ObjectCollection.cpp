#include "foundation/pool/ObjectCollection.h"

#include <stdexcept>

#include "engine/assets/Catalogue.h"

namespace DUZ::DesignPattern {

PoolObject& ObjectCollection::Rent(Object& parent) {
  if (_disposed) throw std::logic_error("The pool of '" + _key + "' has been disposed.");
  PoolObject* obj = Reuse(parent);
  if (!obj) obj = &Instantiate(parent).GetOrAdd<PoolObject>();
  obj->_slot = _active.size();
  _active.push_back(obj);
  return *obj;
}

// The catalogue's wait by hand: its Load would look the template up again at each of a board's thousands of
// rents, where Instantiate asks once.
Task<Handle<PoolObject>> ObjectCollection::RentAsync(Handle<Object> parent, CancellationToken ct) {
  if (!Catalogue::IsLoaded(_key)) co_await NextFrame(ct);
  ct.ThrowIfCancelled();
  co_return Rent(*parent);
}

PoolObject* ObjectCollection::Reuse(Object& parent) {
  while (!_pool.empty()) {
    PoolObject* obj = _pool.back().Get();
    _pool.pop_back();
    if (!obj || obj->GetObject().IsDoomed()) continue;
    obj->GetObject().SetParent(parent);
    obj->GetObject().SetActive(true);
    return obj;
  }
  return nullptr;
}

// A large board rents thousands, so the catalogue is asked once and not for each of them.
Object& ObjectCollection::Instantiate(Object& parent) {
  if (!_template) _template = Catalogue::Find<Template>(_key);
  // Without one, the catalogue's own instantiation throws the error that says so.
  if (!_template) return Catalogue::Instantiate(_key, parent);
  return parent.AddChild(_key, _template);
}

void ObjectCollection::Return(PoolObject& obj) {
  const std::size_t slot = obj._slot;
  if (slot >= _active.size() || _active[slot].Get() != &obj) return;
  _active[slot] = _active.back();
  if (_active[slot]) _active[slot]->_slot = slot;
  _active.pop_back();
  Keep(obj);
}

void ObjectCollection::ReturnAll() {
  for (const Handle<PoolObject>& obj : std::exchange(_active, {})) {
    if (obj) Keep(*obj);
  }
}

void ObjectCollection::Keep(PoolObject& obj) {
  obj.GetObject().SetActive(false);
  _pool.push_back(obj);
}

void ObjectCollection::Clear() {
  ReturnAll();
  _template = nullptr;
  for (const Handle<PoolObject>& obj : std::exchange(_pool, {})) {
    if (obj) obj->GetObject().Destroy();
  }
}

void ObjectCollection::Dispose() {
  Clear();
  _disposed = true;
}

}  // namespace DUZ::DesignPattern
