#pragma once

#include "engine/core/Signal.h"
#include "foundation/patterns/PersistentSingleton.h"
#include "platform/services/Backend.h"

namespace Game::SDK {

// Checks that the backend of analytics, remote configuration and messaging can run, and announces it.
class FirebaseManager : public PersistentSingleton<FirebaseManager> {
 public:
  // Shorter than the start-up's own waits, so that a silent backend costs the player no time.
  static constexpr Seconds CHECK_PATIENCE = 2500ms;

  static Signal<>& onInit();

  // Never fails. When its patience runs out it ends, and a later answer still raises onInit.
  Task<> Init();

  bool isReady = false;

 private:
  Task<> CheckDependencies();

  Platform::DependencyStatus _dependencyStatus = Platform::DependencyStatus::UnavailableOther;
};

}  // namespace Game::SDK
