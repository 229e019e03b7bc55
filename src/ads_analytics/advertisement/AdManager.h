#pragma once

#include <memory>
#include <vector>

#include "ads_analytics/advertisement/AdConfig.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "foundation/patterns/PersistentSingleton.h"

namespace Game::SDK {
struct Config;
}

namespace Game::Modules::Advertisement {

class AdNetwork;
struct ADNetworkConfig;
struct AdNetworkData;

// The one way to show, prepare, hide and block advertisements. All its waits are in game time.
class AdManager : public PersistentSingleton<AdManager> {
 public:
  static constexpr const char* RESOURCE_PATH = "AdNetworkConfig";
  static constexpr const char* ADCONFIG_RESOURCE_PATH = "AdConfig_Default";

  AdManager();
  ~AdManager() override;

  // Without remote rules it takes the shipped ones. Throws when the list of networks is missing.
  void Init(const SDK::Config& config, SharedAdConfig remoteAdConfig = nullptr);
  void SetAdConfig(SharedAdConfig config);

  // For a rewarded advertisement, true means that the reward is earned. For the other kinds it means that the
  // caller may go on: one was shown, or none is due.
  Task<bool> ShowAd(PlacementType type, AdLabel placement = {}, AdLabel source = {},
                    bool showWaitingScreen = false, std::chrono::milliseconds delay = {});
  Task<bool> ShowAdWhenAvailable(PlacementType type, AdLabel placement = {}, AdLabel source = {},
                                 bool showWaitingScreen = false, std::chrono::milliseconds delay = {},
                                 CancellationToken cancellation = {});

  bool IsAdReady(PlacementType type, const AdLabel& placement = {}) const;
  // Some active network is set up to offer the kind.
  bool IsAdAvailable(PlacementType type) const;
  bool CanShowAd(PlacementType type, const AdLabel& source = {}) const;
  bool IsAdShowing(PlacementType type) const;

  void LoadAd(PlacementType type, const AdLabel& placement = {});
  void HideAd(PlacementType type);
  void DestroyAd(PlacementType type);
  // The kind stays absent for the rest of the run.
  void RemovePlacement(PlacementType type);
  // Replaces an earlier block, even a longer one.
  void BlockAd(PlacementType type, Seconds span);

  // Turns off the kinds that come unasked: banner, app-open and native.
  void ActiveRemoveAd();
  void ActiveAd();
  void ShowTestSuit();

  Signal<PlacementType> onAdStarted;
  Signal<PlacementType> onADFinished;
  Signal<PlacementType> onADFailed;
  Signal<> onADNotInitialized;
  Signal<> onADInitialized;
  Signal<bool> onAdStateChanged;
  // The rules in force; null before Init.
  SharedAdConfig adConfig;

 protected:
  void OnPause(bool pause) override;

 private:
  const std::string& Name() const { return GetObject().Name(); }

  void StartNetwork(AdNetwork& network, const ADNetworkConfig& row, const SDK::Config& config);
  void OnNetworkInitialized();
  void OnNetworkInitializeFailed(const AdNetwork& network);

  Task<bool> Present(PlacementType type, AdLabel placement, AdLabel source, bool showWaitingScreen);
  Task<bool> ShowOnNetworks(PlacementType type, AdLabel placement, AdLabel source, bool showWaitingScreen);
  Task<bool> EnsureReady(PlacementType type, AdLabel placement);
  Task<> RunAdBreak(bool showWaitingScreen);
  void OnShown(PlacementType type);
  void OnShowFailed(PlacementType type);

  Task<> ShowOpenAdOnReturn();
  Task<> ShowOpenAdInPlaceOfBanner();
  Task<> RestoreBanner();
  void OnLowMemory();

  std::shared_ptr<const AdNetworkData> _adNetworkData;
  std::vector<std::unique_ptr<AdNetwork>> _adNetworks;
  bool _isBusy = false;
  int _warningCount = 0;
  bool _isProcessingOpenAdOnPause = false;
  Subscription _lowMemory;
};

}  // namespace Game::Modules::Advertisement
