/*
 * Starts cost attribution and drives the THRemoteConfig on the same game object. OnStart adds that
 * component and the other methods fetch it, so they rely on OnStart having run.
 */
#include "ads_analytics/attribution/TallyhubManager.h"

#include "ads_analytics/ServiceCall.h"
#include "ads_analytics/remote_config/THRemoteConfig.h"
#include "platform/services/CostAttribution.h"

namespace Game::SDK {

void TallyhubManager::OnStart() {
  PersistentSingleton::OnStart();
  GetObject().Add<THRemoteConfig>();
}

void TallyhubManager::Init() {
  Log::Info("{} INIT TH-ATTRIBUTION", GetObject().Name());
  CallService<Platform::CostAttribution>([](auto& attribution) { attribution.StartTracking(); });
  GetObject().Get<THRemoteConfig>().Init();
}

void TallyhubManager::OnConversionDataSuccess(const ConversionMap& conversionData) {
  GetObject().Get<THRemoteConfig>().OnConversionDataSuccess(conversionData);
  // Emitted after the configuration's handler has returned, so listeners run second.
  onConversionDataSuccess.Emit();
}

}  // namespace Game::SDK
