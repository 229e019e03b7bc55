#pragma once

#include <functional>

#include "engine/core/Task.h"
#include "foundation/patterns/PersistentSingleton.h"

namespace Game::SDK {

// The consent step, which has no dialog on this platform.
class AppTrackingManager : public PersistentSingleton<AppTrackingManager> {
 public:
  void Init(bool /*testMode*/) {}
  // Whether a dialog was shown.
  bool ShowDialog() { return false; }
  Task<> ShowDialog(std::function<void()> /*onClose*/) { co_return; }
};

}  // namespace Game::SDK
