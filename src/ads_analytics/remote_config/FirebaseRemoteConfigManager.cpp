#include "ads_analytics/remote_config/FirebaseRemoteConfigManager.h"

#include "engine/core/Recover.h"
#include "engine/storage/Settings.h"

namespace Game::SDK {
namespace {

using Platform::RemoteConfig;

constexpr const char* COMPLETE_KEY = "remote_complete";

Task<> Fetch() {
  Settings::SetInt(COMPLETE_KEY, 0);
  co_await PerRun<RemoteConfig>().SetOptions({.fetchTimeout = 60s, .minimumFetchInterval = 0s});
  co_await PerRun<RemoteConfig>().Fetch(0s);
  Settings::SetInt(COMPLETE_KEY, 1);
}

Task<> Activate() {
  co_await PerRun<RemoteConfig>().Activate();
  for (const auto& [key, value] : PerRun<RemoteConfig>().AllValues()) Log::Info("{} => {}", key, value);
}

}  // namespace

// Whatever becomes of the fetch and the activation, the game is told that the values are ready.
Task<> FirebaseRemoteConfigManager::ReLoad() {
  co_await Settle(Fetch(), {.level = Log::Level::Error, .context = "REMOTE failed  ", .withMessage = false});
  FetchComplete().Forget();
}

Task<> FirebaseRemoteConfigManager::FetchComplete() {
  Log::Info("REMOTE Fetching data  ");
  // The game goes on with whatever values are active.
  co_await Settle(Activate(), {.level = std::nullopt});
  isReady = true;
  onReady.Emit();
}

const RemoteConfig::Values& FirebaseRemoteConfigManager::AllValues() const {
  static const RemoteConfig::Values NONE;
  const auto* service = FindPerRun<RemoteConfig>();
  return service ? service->AllValues() : NONE;
}

}  // namespace Game::SDK
