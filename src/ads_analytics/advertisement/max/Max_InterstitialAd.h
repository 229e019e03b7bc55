#pragma once

#include "ads_analytics/advertisement/max/Max_FullScreenAd.h"
#include "engine/core/CompletionSource.h"

namespace Game::Modules::Advertisement {

// The advertisement between two levels. A show ends when it has closed.
class Max_InterstitialAd : public Max_FullScreenAd {
 public:
  using Max_FullScreenAd::Max_FullScreenAd;

  void LoadEvent() override;
  bool CanShowAd(const AdLabel& source) const override;
  Task<bool> Show(AdLabel placement, AdLabel source) override;
  void OnRemoved() override { _task.Complete(false); }

 private:
  void OnDisplayFailed();
  void OnHidden();

  CompletionSource<bool> _task;
};

}  // namespace Game::Modules::Advertisement
