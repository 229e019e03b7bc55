#pragma once

#include "engine/core/Task.h"
#include "engine/ui/RectTransform.h"

namespace Game::MainGame {

// One flying icon.
class ResourceCollectObject : public Component {
 public:
  // Pops up near `from`, or near its parent's centre without one, flies to `to` and deactivates itself.
  Task<> Collect(Handle<RectTransform> from, Handle<RectTransform> to);

 private:
  void AppearNear(Handle<RectTransform> from);
};

}  // namespace Game::MainGame
