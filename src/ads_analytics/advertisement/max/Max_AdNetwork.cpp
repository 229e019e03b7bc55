/*
 * Connects the mediation service to the network interface. Initialize subscribes to the service,
 * sets the privacy choices and starts it; the service's event then leads to onInit. Each placement
 * is given the part of the service for its kind, together with its ad unit from the configured
 * IDs. Showing is left to the base class, apart from a note of where the last rewarded request
 * came from.
 */
#include "ads_analytics/advertisement/max/Max_AdNetwork.h"

#include "ads_analytics/advertisement/Null_AdNetwork.h"
#include "ads_analytics/advertisement/max/Max_BannerAd.h"
#include "ads_analytics/advertisement/max/Max_InterstitialAd.h"
#include "ads_analytics/advertisement/max/Max_OpenAd.h"
#include "ads_analytics/advertisement/max/Max_RewardedAd.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Settings.h"

namespace Game::Modules::Advertisement {
namespace {

constexpr const char* ADAPTER_DEBUG_KEY = "Max_AdapterDebug";

Platform::Mediation& Service() { return PerRun<Platform::Mediation>(); }

}  // namespace

void Max_AdNetwork::Initialize(const SDK::Config& config, Callback onInit, Callback onInitFailed) {
  AdNetwork::Initialize(config, std::move(onInit), std::move(onInitFailed));
  // Subscribed before the service is started, so that even an immediate answer is heard.
  Service().onInitialized.Subscribe(_initialized.Renew(), this, &Max_AdNetwork::OnServiceInitialized);
  // Both privacy choices are made before Initialize, so that the service starts with them in
  // force.
  Service().SetUserConsent(true);
  Service().SetDoNotSell(false);
  Service().Initialize();
}

void Max_AdNetwork::OnServiceInitialized() {
  // Each row of this type starts the service, and so would hear the answers to the others too.
  _initialized.Cancel();
  Log::Info("SdkInitializationCompletedEvent ");
  if (onInit) onInit();
  // The setting is read once per start. Only the value 1 turns verbose logging on; a missing one
  // counts as 0.
  Service().SetVerboseLogging(Settings::GetInt(ADAPTER_DEBUG_KEY, 0) == 1);
}

void Max_AdNetwork::CreateAdPlacement(PlacementType type, SharedAdConfig adConfig, const SDK::IDs& ids) {
  using enum SDK::EIDType;
  Log::Info("Create {0} => {1}", ClassName(), EnumName(type));
  // Runs only in the branch that is taken, so a kind's ID is looked up only when that kind is
  // created.
  const auto adUnit = [&](SDK::EIDType entry) { return ids.GetID(entry).GetValue(); };
  switch (type) {
    case PlacementType::Banner:
      return Register(std::make_unique<Max_BannerAd>(Service().Banners(), adConfig, adUnit(MAX_BANNER_AD)));
    case PlacementType::Interstitial:
      return Register(std::make_unique<Max_InterstitialAd>(Service().Interstitials(), type, adConfig,
                                                           adUnit(MAX_INTERSTITIAL_AD)));
    case PlacementType::RewardedAd:
      return Register(
          std::make_unique<Max_RewardedAd>(Service().Rewarded(), type, adConfig, adUnit(MAX_REWARD_AD)));
    case PlacementType::OpenAd:
      return Register(std::make_unique<Max_OpenAd>(Service().AppOpen(), type, adConfig, adUnit(MAX_OPEN_AD)));
    // NativeAd ends up here: it is registered but refuses every show.
    default:
      return Register(std::make_unique<Null_AdPlacement>(type, adConfig));
  }
}

Task<bool> Max_AdNetwork::Show(PlacementType type, AdLabel placement, AdLabel source) {
  // Copied, because source is moved away below. This is not a coroutine, so the note is made at
  // the call itself, not when the task is awaited.
  if (type == PlacementType::RewardedAd) _lastRewardedAdSource = source;
  return AdNetwork::Show(type, std::move(placement), std::move(source));
}

void Max_AdNetwork::ShowTestSuit() { Service().ShowDebugger(); }

}  // namespace Game::Modules::Advertisement
