#pragma once

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "foundation/patterns/PersistentSingleton.h"

namespace Game::SDK {

// The system's question whether the player may be tracked, which this platform does not ask.
class IOSAppTrackingManager : public PersistentSingleton<IOSAppTrackingManager> {
 public:
  Task<> Request() {
    Log::Info("REQUEST ATT");
    Log::Info("The tracking authorisation status is not checked, because the platform is not iOS.");
    co_return;
  }
};

}  // namespace Game::SDK
