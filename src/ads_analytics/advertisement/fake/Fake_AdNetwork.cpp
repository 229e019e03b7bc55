/*
 * Simulates a network with timers: initialisation succeeds at once, every simulated kind counts as
 * loaded, and a show is a short wait that ends in true. The interstitial and the banner still go
 * through the shared due checks, so the configured rules can be seen at work. Kinds that are not
 * simulated get a placement that refuses to show.
 */
#include "ads_analytics/advertisement/fake/Fake_AdNetwork.h"

#include "ads_analytics/advertisement/Null_AdNetwork.h"
#include "engine/core/Log.h"

namespace Game::Modules::Advertisement {
namespace {

// Needs no Load before Show, as it is ready from the start.
class Fake_AdPlacement : public AdPlacement {
 public:
  using AdPlacement::AdPlacement;

  bool IsLoaded(const AdLabel& /*placement*/) const override { return true; }

 protected:
  Task<bool> Pretend(Seconds duration) {
    co_await Delay(duration, WhileAlive());
    // Records the time only; the level of the last show stays as it was, unlike with MarkShown.
    SetLastShowTime(Now());
    co_return true;
  }
};

// Counts as showing at all times, before the first Show and after Hide too, since Hide does
// nothing here.
class Fake_BannerAd : public Fake_AdPlacement {
 public:
  using Fake_AdPlacement::Fake_AdPlacement;

  bool CanShowAd(const AdLabel& /*source*/) const override { return IsBannerDue(); }
  bool IsShowing() const override { return true; }
  Task<bool> Show(AdLabel /*placement*/, AdLabel /*source*/) override { co_return true; }
};

class Fake_InterstitialAd : public Fake_AdPlacement {
 public:
  using Fake_AdPlacement::Fake_AdPlacement;

  bool CanShowAd(const AdLabel& source) const override {
    Log::Info("{0} CANSHOWAD", ClassName());
    // A source that mentions "replay" or "home" is treated as a lost level, so it is refused when
    // the row has isShowInterLose off.
    return AreAdsOn() &&
           IsInterstitialDue(Mentions(source, SourceKey::REPLAY) || Mentions(source, SourceKey::HOME));
  }

  Task<bool> Show(AdLabel /*placement*/, AdLabel source) override {
    Log::Info("SHOW FAKE INTER {}", source.value_or("NULL"));
    co_await Delay(3s, WhileAlive());
    Log::Info("FINISH FAKE INTER {}", source.value_or("NULL"));
    // Marked after the wait, so the cool-down runs from the end of the show, not from its start.
    MarkShown();
    co_return true;
  }
};

// Keeps the inherited CanShowAd, so only a block stops it; a player who has turned advertisements
// off can still earn rewards.
class Fake_RewardedAd : public Fake_AdPlacement {
 public:
  using Fake_AdPlacement::Fake_AdPlacement;

  Task<bool> Show(AdLabel /*placement*/, AdLabel /*source*/) override { return Pretend(1s); }
};

class Fake_OpenAd : public Fake_AdPlacement {
 public:
  using Fake_AdPlacement::Fake_AdPlacement;

  // Leaves out IsOpenAdDue, so neither the starting level nor the cool-down holds this one back.
  bool CanShowAd(const AdLabel& /*source*/) const override { return AreAdsOn() && !IsBlocked(); }
  Task<bool> Show(AdLabel /*placement*/, AdLabel /*source*/) override { return Pretend(1s); }
};

}  // namespace

void Fake_AdNetwork::Initialize(const SDK::Config& config, Callback onInit, Callback onInitFailed) {
  // Has to come first: the event below calls onInit straight away, so the callback must already be
  // stored. The caller therefore hears of success before Initialize returns.
  AdNetwork::Initialize(config, std::move(onInit), std::move(onInitFailed));
  SdkInitializationCompletedEvent();
}

void Fake_AdNetwork::CreateAdPlacement(PlacementType type, SharedAdConfig adConfig, const SDK::IDs& /*ids*/) {
  switch (type) {
    case PlacementType::Banner:
      return Register(std::make_unique<Fake_BannerAd>(type, adConfig));
    case PlacementType::Interstitial:
      return Register(std::make_unique<Fake_InterstitialAd>(type, adConfig));
    case PlacementType::RewardedAd:
      return Register(std::make_unique<Fake_RewardedAd>(type, adConfig));
    case PlacementType::OpenAd:
      return Register(std::make_unique<Fake_OpenAd>(type, adConfig));
    // Reached by None, NativeAd and combined flags. The kind is still registered, so IsAdAvailable
    // says true for it while CanShowAd says false.
    default:
      return Register(std::make_unique<Null_AdPlacement>(type, adConfig));
  }
}

void Fake_AdNetwork::SdkInitializationCompletedEvent() {
  Log::Info("SdkInitializationCompletedEvent ");
  if (onInit) onInit();
}

void Fake_AdNetwork::SdkInitializationFailedEvent() {
  Log::Info("SdkInitializationFailedEvent ");
  if (onInitFailed) onInitFailed();
}

}  // namespace Game::Modules::Advertisement
