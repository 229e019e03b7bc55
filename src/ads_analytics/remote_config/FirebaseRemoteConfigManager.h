#pragma once

#include "engine/core/Signal.h"
#include "foundation/patterns/PersistentSingleton.h"
#include "platform/services/RemoteConfig.h"

namespace Game::SDK {

// Fetches and activates the remote values. When that fails, the values of an earlier launch stay active.
class FirebaseRemoteConfigManager : public PersistentSingleton<FirebaseRemoteConfigManager> {
 public:
  void Init() { ReLoad().Forget(); }
  // Ends with the fetch, and never fails. The activation and onReady follow.
  Task<> ReLoad();

  const Platform::RemoteConfig::Values& AllValues() const;

  bool isReady = false;
  // After every fetch, also a failed one.
  Signal<> onReady;

 private:
  Task<> FetchComplete();
};

}  // namespace Game::SDK
