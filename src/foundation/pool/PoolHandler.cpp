/*
 * Hands out clones of template objects and takes each back when it is disabled. A clone's
 * component knows its handler, and its OnDisable calls Release, which moves it from `busyPool` to
 * `pool`. Get takes the clone that has been free longest, and uses the template index only when it
 * has to make one.
 */
#include "foundation/pool/PoolHandler.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Game::Modules::Pool {
namespace {

void DestroyAll(const std::vector<Handle<PoolComponent>>& clones) {
  for (const Handle<PoolComponent>& clone : clones) {
    if (clone) clone->GetObject().Destroy();
  }
}

}  // namespace

PoolHandler* PoolComponent::GetPoolHandler() {
  if (!_poolHandler) _poolHandler = GetObject().FindInParents<PoolHandler>();
  return _poolHandler.Get();
}

void PoolComponent::SetPoolHandler(PoolHandler* poolHandler) { _poolHandler = poolHandler; }

void PoolComponent::OnDisable() {
  if (PoolHandler* handler = GetPoolHandler()) handler->Release(*this);
}

void PoolHandler::OnEnable() {
  for (const Handle<Object>& original : _templates) {
    if (original) original->SetActive(false);
  }
}

PoolComponent& PoolHandler::Get(int templateIndex) {
  if (!_holder) TakeHolder();
  PoolComponent* clone = TakeFree();
  if (!clone) clone = &MakeClone(templateIndex);
  if (!_overwritePool) clone->GetObject().SetSiblingIndex(_holder->ChildCount());
  busyPool.push_back(clone);
  return *clone;
}

void PoolHandler::TakeHolder() {
  _holder = GetObject();
  // Children are gathered once, before the first clone is made: clones go under the same holder
  // and would otherwise count as templates.
  if (_overwritePool || !_templates.empty()) return;
  for (int i = 0; i < _holder->ChildCount(); ++i) _templates.push_back(_holder->Child(i));
}

PoolComponent* PoolHandler::TakeFree() {
  std::erase_if(pool, [](const auto& clone) { return !clone || clone->GetObject().IsDoomed(); });
  if (pool.empty()) return nullptr;
  PoolComponent* clone = pool.front().Get();
  pool.erase(pool.begin());
  return clone;
}

PoolComponent& PoolHandler::MakeClone(int templateIndex) {
  if (templateIndex < 0 || templateIndex >= std::ssize(_templates)) {
    throw std::out_of_range(fmt::format("The pool handler of {} has no template {}: it has {}.",
                                        GetObject().Name(), templateIndex, _templates.size()));
  }
  Object& object = _templates[templateIndex]->Clone(*_holder);
  object.SetName(object.Name() + std::to_string(_index++));
  auto& clone = object.Add<PoolComponent>();
  clone.SetPoolHandler(this);
  return clone;
}

void PoolHandler::Release(PoolComponent& poolComponent) {
  // Only a busy clone is moved, so disabling one that is already free does not list it twice.
  if (std::erase(busyPool, &poolComponent) > 0) pool.push_back(poolComponent);
}

void PoolHandler::Clear() {
  if (_overwritePool) {
    // In this mode the clones survive and merely become free again.
    pool.insert(pool.end(), busyPool.begin(), busyPool.end());
    busyPool.clear();
    return;
  }
  _index = 0;
  // Each list is emptied before its clones are destroyed, so an OnDisable during destruction finds
  // nothing in `busyPool` and puts nothing back into `pool`.
  DestroyAll(std::exchange(busyPool, {}));
  DestroyAll(std::exchange(pool, {}));
}

}  // namespace Game::Modules::Pool
