#pragma once

#include <functional>
#include <map>

#include "ads_analytics/advertisement/AdPlacement.h"
#include "data/sdk/ConfigHandler.h"
#include "engine/core/Handle.h"

namespace Game::Modules::Advertisement {

// One source of advertisements. It holds a placement for each kind it offers; for any other kind it answers
// no and does nothing.
class AdNetwork {
 public:
  using Callback = std::function<void()>;

  virtual ~AdNetwork() = default;

  virtual void Initialize(const SDK::Config& config, Callback onInit, Callback onInitFailed);
  virtual void CreateAdPlacement(PlacementType type, SharedAdConfig adConfig, const SDK::IDs& ids) = 0;
  virtual Task<bool> Show(PlacementType type, AdLabel placement, AdLabel source);
  virtual void BlockAD(PlacementType type, Seconds span);
  virtual void ShowTestSuit() {}
  virtual void SetPause(bool /*isPaused*/) {}

  // Subscribes every placement to its events, and preloads those that the device has the memory for.
  void InitializePlacements();
  Task<> DelayPreload(Handle<AdPlacement> adPlacement);
  void InitializeFail() { isInitializeFailed = true; }
  bool IsInitialized() const { return isInitialized; }
  bool IsInitializeFailed() const { return isInitializeFailed; }

  bool IsAdAvailable(PlacementType type) const { return placements.contains(type); }
  bool IsAdReady(PlacementType type, const AdLabel& placement) const;
  bool IsAdShowing(PlacementType type) const;
  bool CanShowAd(PlacementType type, const AdLabel& source) const;

  void Load(PlacementType type, const AdLabel& placement);
  void Hide(PlacementType type);
  void Destroy(PlacementType type);
  void RemovePlacement(PlacementType type);
  void SetAdConfig(const SharedAdConfig& config);

  std::string ClassName() const;

 protected:
  void Register(std::unique_ptr<AdPlacement> placement);

  Callback onInit;
  Callback onInitFailed;

 private:
  AdPlacement* Find(PlacementType type) const;

  std::map<PlacementType, std::unique_ptr<AdPlacement>> placements;
  bool isInitialized = false;
  bool isInitializeFailed = false;
  SharedAdConfig adConfig;
};

}  // namespace Game::Modules::Advertisement
