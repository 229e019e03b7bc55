#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace Game::Modules::Pool {

class PoolHandler;

// Gives its clone back to the handler whenever the clone is disabled or destroyed.
class PoolComponent : public Component {
 public:
  // Without one of its own, the nearest on its object or above it.
  PoolHandler* GetPoolHandler();
  void SetPoolHandler(PoolHandler* poolHandler);
  void OnInitialized(PoolHandler& poolHandler) { SetPoolHandler(&poolHandler); }

 private:
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

  Handle<PoolHandler> _poolHandler;
};

// Fills a list of the user interface with clones of a few templates, under its own object.
class PoolHandler : public Component {
 public:
  // A free clone is handed out whatever template it came from. The caller activates it.
  PoolComponent& Get(int templateIndex);
  void Release(PoolComponent& poolComponent);
  void Clear();

  // Filled by the template.
  // Each is built with `AddChild(name, build)`, so that it can be cloned. If empty at the first Get, its
  // children, unless `_overwritePool` is set.
  std::vector<Handle<Object>> _templates;
  // Clear keeps the clones for reuse, and Get leaves their order alone.
  bool _overwritePool = false;

 private:
  void OnEnable() override;
  void TakeHolder();
  PoolComponent* TakeFree();
  PoolComponent& MakeClone(int templateIndex);

  std::vector<Handle<PoolComponent>> pool;
  std::vector<Handle<PoolComponent>> busyPool;
  Handle<Object> _holder;
  int _index = 0;
};

}  // namespace Game::Modules::Pool
