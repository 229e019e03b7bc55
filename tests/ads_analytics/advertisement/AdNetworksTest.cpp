/*
 * Checks the placements against a simulated mediation service that can be told to fail loads or
 * shows, and against a network that only waits. Loads, retries and refreshes are timed on the
 * simulated clock, and service events are also emitted by hand to reach orders that do not come up
 * by themselves. The fixture counts how often readiness is reported and collects revenue records.
 * Any test that sets up the service or the networks does so before Init or Launch.
 */
#include "ads_analytics/advertisement/AdsTest.h"
#include "ads_analytics/revenue/AdTracker.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "platform/desktop/Outage.h"
#include "platform/device/HeadlessDevice.h"
#include "support/RecordingAudio.h"

namespace Game::Modules::Advertisement {
namespace {

using AdTracker::ImpressionData;
using testing::DoubleNear;
using testing::Pointwise;

class AdNetworksTest : public AdsTest {
 protected:
  AdNetworksTest() {
    _ads.onADInitialized.Subscribe({}, [this] { ++_initialisations; });
    // The record is taken by value because the tracker uses its own one again for the next report.
    AdTracker::AdTracker::Instance().sendRevenueEvent.Subscribe(
        {}, [this](ImpressionData data) { _revenue.push_back(data); });
  }

  static bool IsGameHeld() {
    // A full-screen advertisement stops both time and sound, and the two must agree whenever a
    // test asks.
    EXPECT_EQ(Time::Scale() == 0, Audio::IsPaused());
    return Audio::IsPaused();
  }

  // The seconds from each failed load to the start of the next try.
  std::vector<double> RetryGaps(Platform::AdEvents& kind, std::size_t count) {
    std::vector<double> times;
    const auto listening = kind.onLoadFailed.Subscribe([&](const auto&) { times.push_back(Time::Now()); });
    RunUntil([&] { return times.size() > count; }, 300s);
    std::vector<double> gaps;
    // Takes off the half second that a load needs before it fails. Failures at 10 and 12.5 seconds
    // therefore give a gap of 2. A number of gaps needs one failure more, which is why the run
    // above waits for more than count.
    for (std::size_t i = 0; i < count; ++i) gaps.push_back(times[i + 1] - times[i] - 0.5);
    return gaps;
  }

  int _initialisations = 0;
  std::vector<ImpressionData> _revenue;
};

TEST_F(AdNetworksTest, PreloadingWaitsLongerForANewPlayerAndNeedsMemory) {
  _player->level = 1;
  // At 1600 megabytes the other kinds are preloaded but the rewarded one is not. It can still be
  // loaded when it is asked for.
  Platform::GetHeadlessDevice().memoryMegabytes = 1600;
  Init();
  EXPECT_NEAR(TimeUntil([&] { return _ads.IsAdReady(Interstitial); }), 50.5, 0.3);
  EXPECT_TRUE(_ads.IsAdReady(Banner) && _ads.IsAdReady(OpenAd));
  EXPECT_FALSE(_ads.IsAdReady(RewardedAd));
  EXPECT_TRUE(Await(_ads.ShowAd(RewardedAd)));
}

TEST_F(AdNetworksTest, PreloadingTakesTheShortWaitFromItsStartLevelOn) {
  // Level 2 is where the short wait begins: about 4.5 seconds here against 50.5 at level 1.
  _player->level = 2;
  Init();
  EXPECT_NEAR(TimeUntil([&] { return _ads.IsAdReady(Interstitial); }), 4.5, 0.3);
}

TEST_F(AdNetworksTest, StartingThePlacementsFirstLogsOnlyWhetherTheRulesAreMissing) {
  Init();
  RunUntil([&] { return _initialisations > 0; });
  EXPECT_THAT(_log, testing::Contains("False"));
  EXPECT_EQ(Logged("InitializePlacements"), 4) << "A line for each kind of placement, and no other.";
}

TEST_F(AdNetworksTest, TheTestSuiteShowsThatTheMediationHasConsentToSell) {
  Launch();
  _ads.ShowTestSuit();
  RunFrames();
  std::vector<std::string> texts;
  for (const Text* text : Scenes::Find<Platform::TestAd>()->GetObject().FindAllInChildren<Text>())
    texts.push_back(text->GetText());
  EXPECT_THAT(texts, testing::Contains("Started: true\nConsent: true\nDo not sell: false"));
}

TEST_F(AdNetworksTest, TheServiceLogsInDetailOnlyWhenTheSettingsSayOne) {
  for (const auto& [setting, shows] : {std::pair{2, 0}, {1, 1}}) {
    // The setting is stored before each launch. A value of 2 must not count as on.
    Settings::SetInt("Max_AdapterDebug", setting);
    Launch();
    EXPECT_TRUE(Await(_ads.ShowAd(RewardedAd)));
    EXPECT_EQ(Logged("Mediation: REWARDED show succeeded"), shows) << setting;
  }
}

TEST_F(AdNetworksTest, FullScreenLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
  SetService(R"({"failLoads": 8})");
  Init();
  // Eight failures make seven gaps, which double from 2 and stop growing at 64. The app-open kind
  // is not retried, so it is still not ready after all this.
  EXPECT_THAT(RetryGaps(Service().Interstitials(), 7), Pointwise(DoubleNear(0.2), {2, 4, 8, 16, 32, 64, 64}));
  RunUntil([&] { return _ads.IsAdReady(Interstitial) && _ads.IsAdReady(RewardedAd); }, 70s);
  EXPECT_FALSE(_ads.IsAdReady(OpenAd));

  Await(_ads.ShowAd(Interstitial));
  Platform::SetOutage<Platform::Mediation>(Platform::Outage::Failing);
  // The successful load has reset the wait, so the first gap is 2 again and not 64.
  EXPECT_THAT(RetryGaps(Service().Interstitials(), 1), Pointwise(DoubleNear(0.2), {2}));
}

TEST_F(AdNetworksTest, ABannerIsRetriedAndThenShowsItself) {
  SetService(R"({"failLoads": 4})");
  Init();
  EXPECT_THAT(RetryGaps(Service().Banners(), 3), Pointwise(DoubleNear(0.2), {1, 2, 4}));
  // The fourth failure is followed by a wait of 8 seconds and a load of half a second. The banner
  // then goes up without a request.
  EXPECT_NEAR(TimeUntil(IsBannerUp), 8.5, 0.3);

  Platform::SetOutage<Platform::Mediation>(Platform::Outage::Failing);
  EXPECT_THAT(RetryGaps(Service().Banners(), 1), Pointwise(DoubleNear(0.2), {1}));
}

TEST_F(AdNetworksTest, OnlyAShownBannerIsReplacedAtItsRefresh) {
  Launch();
  int loads = 0;
  const auto listening = Service().Banners().onLoaded.Subscribe([&](const auto&) { ++loads; });
  ASSERT_TRUE(_ads.IsAdReady(Banner) && !IsBannerUp());
  // Longer than the 60 seconds of the refresh, so a banner that was loaded but not shown would
  // have been replaced by now if it counted.
  RunFor(70s);
  EXPECT_EQ(loads, 0);

  Await(_ads.ShowAd(Banner));
  RunFor(60s);
  EXPECT_EQ(loads, 1);
}

TEST_F(AdNetworksTest, ABannerThatIsNotAllowedIsNotRetried) {
  SetService(R"({"failLoads": 1})");
  _player->hasAds = false;
  Launch();
  RunFor(5s);
  EXPECT_EQ(Logged("OnBannerAdLoadFailedEvent"), 1);
  EXPECT_EQ(Logged("reload max banner"), 0);
}

TEST_F(AdNetworksTest, APendingReloadDoesNotBringBackADestroyedBanner) {
  SetService(R"({"failLoads": 1})");
  Launch();
  ASSERT_EQ(Logged("OnBannerAdLoadFailedEvent"), 1);
  // The failed load has a retry waiting at this point. Removal must cancel its wish to show the
  // banner, so the later load makes it ready but leaves it hidden.
  _ads.ActiveRemoveAd();
  _ads.LoadAd(Banner);
  RunFor(5s);
  EXPECT_TRUE(_ads.IsAdReady(Banner));
  EXPECT_FALSE(IsBannerUp());
}

TEST_F(AdNetworksTest, AReloadUnderWayDoesNotBringBackADestroyedBanner) {
  SetService(R"({"failLoads": 1})");
  Init();
  // Here the retry has already begun to load, unlike in the test above, so cancelling the wait
  // alone would not be enough.
  RunUntil([&] { return Logged("reload max banner") == 1; });
  ASSERT_FALSE(_ads.IsAdReady(Banner));
  _ads.ActiveRemoveAd();
  _ads.LoadAd(Banner);
  RunFor(5s);
  EXPECT_TRUE(_ads.IsAdReady(Banner));
  EXPECT_FALSE(IsBannerUp());
}

TEST_F(AdNetworksTest, ARemovedPlacementHearsAndRetriesNothing) {
  SetService(R"({"failLoads": 1})");
  Launch();
  for (const PlacementType type : PLACEMENT_TYPES) _ads.RemovePlacement(type);
  // These events come straight from the service. If a removed placement still listened, they would
  // start a retry, record revenue and hold the game.
  Service().Banners().onLoadFailed.Emit({});
  Service().Banners().onRevenuePaid.Emit({});
  Service().Rewarded().onDisplayed.Emit({});
  RunFor(5s);
  EXPECT_EQ(Logged("reload max banner"), 0);
  EXPECT_FALSE(IsBannerUp() || IsGameHeld() || Service().Interstitials().IsReady(""));
  EXPECT_TRUE(_revenue.empty());
}

TEST_F(AdNetworksTest, EveryWayOutOfARewardedAdReleasesTheGame) {
  struct Way {
    const char* name;
    std::function<void()> take;
    bool isRewarded;
  };
  Launch();
  // Removal comes last because the rewarded placement is gone afterwards. In the late case the
  // advertisement is hidden before the reward arrives, and the request is settled without one.
  for (const Way& way : {Way{"watched", [] {}, true}, Way{"closed early", [&] { CloseTestAd(); }, false},
                         Way{"broken off", [] { Service().Rewarded().onDisplayFailed.Emit({}); }, false},
                         Way{"rewarded too late", [] { Service().Rewarded().onHidden.Emit({}); }, false},
                         Way{"removed", [&] { _ads.RemovePlacement(RewardedAd); }, false}}) {
    SCOPED_TRACE(way.name);
    const Task<bool> show = _ads.ShowAd(RewardedAd);
    RunFor(1s);
    EXPECT_TRUE(IsTestAdUp() && IsGameHeld());
    way.take();
    EXPECT_EQ(Await(show, 2500ms), way.isRewarded);
    EXPECT_FALSE(IsGameHeld());
    // Gives the blocks time to run out and the next advertisement time to load before the
    // following way is tried.
    RunFor(4s);
  }
}

TEST_F(AdNetworksTest, AnAdThatFailsToDisplayFailsItsRequestAndTheNextOneWorks) {
  SetService(R"({"failShows": 1})");
  Launch();
  // The service counts failed shows for each kind separately: in the first round both kinds fail,
  // and in the second both work.
  for (const bool works : {false, true}) {
    for (const PlacementType type : {Interstitial, RewardedAd}) {
      EXPECT_EQ(Await(_ads.ShowAd(type)), works);
      EXPECT_FALSE(IsGameHeld());
      RunFor(3s);
    }
  }
}

// The service may leave the sound device in a state of its own once an interstitial has gone.
TEST_F(AdNetworksTest, OnlyAClosedInterstitialResetsTheSound) {
  const RecordingAudio& audio = RecordingAudio::Install();
  Launch();
  EXPECT_TRUE(Await(_ads.ShowAd(RewardedAd)));
  EXPECT_EQ(audio.reopenings, 0);
  // Outlasts the 10 seconds for which the rewarded show holds back the interstitial.
  RunFor(11s);
  EXPECT_TRUE(Await(_ads.ShowAd(Interstitial)));
  EXPECT_EQ(audio.reopenings, 1);
}

TEST_F(AdNetworksTest, ABadServiceFileIsReportedAndPassedOver) {
  SetService(R"({"failLoads": "many"})");
  Launch();
  EXPECT_EQ(Logged("mediation.json"), 1);
  // The faulty file is passed over as a whole, so the service loads its advertisements as usual.
  EXPECT_TRUE(_ads.IsAdReady(RewardedAd));
}

TEST_F(AdNetworksTest, RevenueCarriesTheSourceOfItsRequestOnce) {
  _identifiers.ids.SetID(SDK::EIDType::MAX_INTERSTITIAL_AD, {"unit-1"});
  Launch();
  Await(_ads.ShowAd(Banner, "strip", "strip"));
  _ads.HideAd(Banner);
  Await(_ads.ShowAd(Banner, "strip", "strip"));
  Await(_ads.ShowAd(Interstitial, "slot", "win"));
  // The interstitial's request has already given its source to the first record, so this extra one
  // comes without a place.
  Service().Interstitials().onRevenuePaid.Emit({});
  AdTracker::AdTracker::TrackAdImpression(42);
  // One record each comes from the banner, the interstitial and the event emitted by hand. Showing
  // the hidden banner again adds none, and neither does the 42, which is not impression data.
  ASSERT_EQ(_revenue.size(), 3);
  EXPECT_EQ(_revenue[0].adFormat, "BANNER");
  EXPECT_FALSE(_revenue[0].place || _revenue[2].place);
  EXPECT_EQ(_revenue[1].ToString(),
            "Revenue:0.005\tCurrency:USD\tPlacement:slot\tPlatform:ApplovinMax\tCode:USD\tNetwork:Test\t"
            "Unit:unit-1\tFormat:INTER\tPlace:win");
}

// The tracker keeps its record for the next report, so a report made while one is heard must leave it alone.
TEST_F(AdNetworksTest, ARevenueReportedWhileOneIsHeardLeavesThatOneWhole) {
  AdTracker::AdTracker& tracker = AdTracker::AdTracker::Instance();
  // This listener subscribes first and reports the inner record while the outer one is still being
  // passed round. The second listener therefore hears the inner one first, without a place, and
  // the outer one must still have its "win".
  const auto reporting = tracker.sendRevenueEvent.Subscribe([](const ImpressionData& data) {
    if (data.adUnit == "outer") AdTracker::AdTracker::TrackAdImpression(Platform::AdInfo{.adUnit = "inner"});
  });
  std::vector<std::string> heard;
  const auto hearing = tracker.sendRevenueEvent.Subscribe(
      [&](const ImpressionData& data) { heard.push_back(data.adUnit + " " + data.place.value_or("none")); });
  AdTracker::AdTracker::TrackAdImpression(Platform::AdInfo{.adUnit = "outer"}, "win");
  EXPECT_THAT(heard, testing::ElementsAre("inner none", "outer win"));
}

TEST_F(AdNetworksTest, TheSimulatedNetworkOnlyWaits) {
  // The real network is switched off, so its banner is not available. The simulated one has to
  // work even with 100 megabytes of memory.
  SetNetworks({{false, AdNetworkType::Max, Banner},
               {true, AdNetworkType::Fake, Interstitial | RewardedAd | OpenAd | NativeAd}});
  Platform::GetHeadlessDevice().memoryMegabytes = 100;
  Init();
  EXPECT_EQ(_initialisations, 1);
  EXPECT_FALSE(_ads.IsAdAvailable(Banner) || _ads.CanShowAd(NativeAd) ||
               _ads.CanShowAd(Interstitial, "go_home") || _ads.CanShowAd(Interstitial, "inter_lose_replay"));
  for (const auto& [type, seconds] : {std::pair{Interstitial, 3}, {RewardedAd, 1}, {OpenAd, 1}}) {
    const Task<bool> show = _ads.ShowAd(type, "lose", "lose");
    EXPECT_NEAR(TimeOf(show), seconds, 0.2);
    EXPECT_TRUE(show.Result());
    // Lets the cool-down after a show pass, so that the next kind in the list is not refused
    // because of it.
    RunFor(11s);
  }
  EXPECT_FALSE(_ads.CanShowAd(Interstitial));
  EXPECT_TRUE(_revenue.empty());
}

TEST_F(AdNetworksTest, TheNextNetworkStepsInForOneThatFails) {
  SetService(R"({"failShows": 1})");
  SetNetworks({{true, AdNetworkType::LevelPlay, RewardedAd}, {true, AdNetworkType::Fake, RewardedAd}});
  Launch();
  // The first network fails its only show, and the request goes on to the second one, so the
  // caller sees just the success.
  EXPECT_TRUE(Await(_ads.ShowAd(RewardedAd)));
  EXPECT_EQ(Logged("OnRewardedAdFailedToDisplayEvent"), 1);
}

TEST_F(AdNetworksTest, ReadinessIsReportedOnceWhenEveryNetworkHasStarted) {
  SetNetworks({{true, AdNetworkType::Fake, Banner}, {true, static_cast<AdNetworkType>(4), Banner}});
  Launch();
  // The second network here does not report a start, so readiness is held back although the first
  // one is there.
  EXPECT_EQ(_initialisations, 0);

  SetNetworks({{true, AdNetworkType::Fake, Banner},
               {true, AdNetworkType::Max, Banner},
               {true, AdNetworkType::MobileAds, OpenAd}});
  Launch();
  // Three networks start, but the count goes up by one and not by three.
  EXPECT_EQ(_initialisations, 1);
}

}  // namespace
}  // namespace Game::Modules::Advertisement
