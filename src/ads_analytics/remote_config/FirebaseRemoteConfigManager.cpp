#include "ads_analytics/remote_config/FirebaseRemoteConfigManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace Game::SDK {
namespace {

using Platform::RemoteConfig;

constexpr const char* COMPLETE_KEY = "remote_complete";

Task<> Fetch() try {
  Settings::SetInt(COMPLETE_KEY, 0);
  co_await PerRun<RemoteConfig>().SetOptions({.fetchTimeout = 60s, .minimumFetchInterval = 0s});
  co_await PerRun<RemoteConfig>().Fetch(0s);
  Settings::SetInt(COMPLETE_KEY, 1);
} catch (const std::exception&) {
  Log::Error("REMOTE failed  ");
}

Task<> Activate() try {
  co_await PerRun<RemoteConfig>().Activate();
  for (const auto& [key, value] : PerRun<RemoteConfig>().AllValues()) Log::Info("{} => {}", key, value);
} catch (const std::exception&) {
  // The game goes on with whatever values are active.
}

}  // namespace

Task<> FirebaseRemoteConfigManager::ReLoad() {
  co_await Fetch();
  FetchComplete().Forget();
}

Task<> FirebaseRemoteConfigManager::FetchComplete() {
  Log::Info("REMOTE Fetching data  ");
  co_await Activate();
  isReady = true;
  onReady.Emit();
}

const RemoteConfig::Values& FirebaseRemoteConfigManager::AllValues() const {
  static const RemoteConfig::Values NONE;
  const auto* service = FindPerRun<RemoteConfig>();
  return service ? service->AllValues() : NONE;
}

}  // namespace Game::SDK
