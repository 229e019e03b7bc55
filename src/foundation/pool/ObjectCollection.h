#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "foundation/pool/PoolObject.h"

namespace DUZ::DesignPattern {

// The instances of one template: those rented out, and those kept inactive for the next rent. An instance
// that was destroyed behind its back is forgotten.
class ObjectCollection : public std::enable_shared_from_this<ObjectCollection> {
 public:
  explicit ObjectCollection(std::string key) : _key(std::move(key)) {}

  PoolObject& Rent(Object& parent);
  // Waits only for a template that is not loaded yet.
  Task<Handle<PoolObject>> RentAsync(Handle<Object> parent, CancellationToken ct = {});

  // Ignores an instance that is not rented from here.
  void Return(PoolObject& obj);
  // The instances stay under their parents.
  void ReturnAll();
  // Takes every instance back and destroys it.
  void Clear();
  // Clears it for good: later rents throw.
  void Dispose();

 private:
  PoolObject* Reuse(Object& parent);
  Object& Instantiate(Object& parent);
  void Keep(PoolObject& obj);

  std::string _key;
  // Looked up at the first rent after each clearing, so that a template replaced in between is used.
  std::shared_ptr<const Template> _template;
  std::vector<Handle<PoolObject>> _pool;
  std::vector<Handle<PoolObject>> _active;
  bool _disposed = false;
};

}  // namespace DUZ::DesignPattern
