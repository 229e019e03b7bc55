#pragma once

#include "ads_analytics/advertisement/PlacementType.h"
#include "engine/core/Task.h"

namespace Game::Modules::Advertisement {

// One kind of advertisement of one network.
class IAdPlacement {
 public:
  virtual ~IAdPlacement() = default;

  virtual PlacementType Type() const = 0;
  // Subscribes to the service's events for this kind.
  virtual void LoadEvent() = 0;
  virtual bool IsLoaded(const AdLabel& placement) const = 0;
  virtual bool IsShowing() const = 0;
  // The rules allow a show now.
  virtual bool CanShowAd(const AdLabel& source) const = 0;
  virtual void Load(const AdLabel& placement) = 0;
  virtual Task<bool> Show(AdLabel placement, AdLabel source) = 0;
  virtual void Destroy() = 0;
  virtual void BlockAd(Seconds span) = 0;
  virtual void Hide() = 0;
};

}  // namespace Game::Modules::Advertisement
