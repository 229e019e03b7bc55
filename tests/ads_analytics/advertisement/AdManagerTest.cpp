/*
 * Follows whole requests through the advertisement manager: whether a kind is allowed, the wait
 * for it to load, the ad break, the show itself and the blocks that come after it. Tests usually
 * launch first, start a show as a task and then move the simulated time to see what is on screen
 * at each moment. The order of events in the fixture's record tells which shows were announced.
 * Later tests cover returns to the app, low memory and turning advertisements off.
 */
#include "ads_analytics/advertisement/AdBreakPanel.h"
#include "ads_analytics/advertisement/AdsTest.h"
#include "engine/ui/Text.h"
#include "platform/desktop/Outage.h"
#include "platform/device/Device.h"
#include "services/transition/WaitingPanel.h"

namespace Game::Modules::Advertisement {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Transition::WaitingPanel;

class AdManagerTest : public AdsTest {
 protected:
  // No time passes between the two calls, so whatever the return sets off is still pending when
  // this ends.
  void LeaveAndReturn() {
    _engine->SetPaused(true);
    _engine->SetPaused(false);
  }

  static void WarnOfLowMemory(int times) {
    for (int i = 0; i < times; ++i) Platform::GetDevice().onLowMemory.Emit();
  }
};

TEST_F(AdManagerTest, SaysNoWithoutItsAssets) {
  EXPECT_FALSE(Await(_ads.ShowAd(Interstitial)));
  EXPECT_FALSE(_ads.IsAdAvailable(Banner));

  Catalogue::Remove(AdManager::ADCONFIG_RESOURCE_PATH);
  _ads.Init(_identifiers);
  RunFor(1s);
  // Four notices reach the point at which the manager sheds its advertisements, which must also
  // work when it has no rules.
  WarnOfLowMemory(4);
  EXPECT_FALSE(_ads.CanShowAd(Banner));
  EXPECT_FALSE(Await(_ads.ShowAd(RewardedAd)));

  Catalogue::Remove(AdManager::RESOURCE_PATH);
  EXPECT_THAT([&] { Init(); }, testing::ThrowsMessage<std::runtime_error>("PLEASE SETUP AD NETWORKS FIRST"));
}

TEST_F(AdManagerTest, AServiceThatNeverStartsHoldsNoFlowUp) {
  Platform::SetOutage<Platform::Mediation>(Platform::Outage::Hanging);
  Launch();
  EXPECT_TRUE(_ads.IsAdAvailable(Interstitial));
  // Result is read without running any time, so the request must already be over. An interstitial
  // says true to let the game go on, but a rewarded one says false because nothing was earned.
  EXPECT_TRUE(_ads.ShowAd(Interstitial).Result());
  EXPECT_FALSE(_ads.ShowAd(RewardedAd).Result());
}

TEST_F(AdManagerTest, SkippedAndRefusedRequestsGoOnAtOnceAndUnannounced) {
  // Level 3 is too low for an interstitial. The request still gives true, as the game only wants
  // to know whether it may continue.
  _player->level = 3;
  Launch();
  EXPECT_TRUE(_ads.ShowAd(Interstitial).Result());
  _rules.skipAd = true;
  _ads.SetAdConfig(std::make_shared<AdConfig>(_rules));
  EXPECT_TRUE(_ads.ShowAd(RewardedAd).Result());
  EXPECT_THAT(_events, IsEmpty());
  // Skipping covers the full-screen kinds tried above, but a banner still goes up.
  EXPECT_TRUE(_ads.ShowAd(Banner).Result());
  EXPECT_TRUE(IsBannerUp());
}

TEST_F(AdManagerTest, NewRulesReachThePlacements) {
  Launch();
  _rules.configPresets[0].bannerAdLevelStart = 11;
  _ads.SetAdConfig(std::make_shared<AdConfig>(_rules));
  EXPECT_FALSE(_ads.CanShowAd(Banner));
}

TEST_F(AdManagerTest, TheAdBreakCountsDownInPlaceOfTheWaitOverlay) {
  _rules.adBreakEnable = true;
  Launch();
  const Task<bool> show = _ads.ShowAd(Interstitial, "win", "win", true);
  // The half second puts each check in the middle of a count, well away from the moment at which
  // the text changes.
  RunFor(500ms);
  for (const char* text : {"Ad Break in 2...", "Ad Break in 1...", "Ad Break in 0..."}) {
    ASSERT_TRUE(AdBreakPanel::Instance());
    EXPECT_EQ(AdBreakPanel::Instance()->_timeText->GetText(), text);
    EXPECT_EQ(AdBreakPanel::Instance()->_rewardText->GetText(), "+10<sprite=0>");
    EXPECT_FALSE(WaitingPanel::Instance() || IsTestAdUp());
    RunFor(1s);
  }
  // The wait overlay takes over only once the count is done and the advertisement is up.
  EXPECT_TRUE(IsTestAdUp() && WaitingPanel::Instance() && !AdBreakPanel::Instance());
  EXPECT_TRUE(Await(show));
  EXPECT_FALSE(WaitingPanel::Instance());
  EXPECT_THAT(_events, ElementsAre("started Interstitial", "finished Interstitial"));
}

TEST_F(AdManagerTest, AnAdBreakThatIsMissingOrClosedEarlyDoesNotLeaveItBusy) {
  _rules.adBreakEnable = true;
  Launch();
  Catalogue::Remove(AdBreakPanel::RESOURCE_PATH);
  EXPECT_FALSE(Await(_ads.ShowAd(Interstitial)));

  // Brings back the panel that was removed above. The next request works only if the failed one
  // did not leave the manager busy.
  Game::MainGame::RegisterAds();
  RunFor(2s);
  const Task<bool> show = _ads.ShowAd(Interstitial);
  RunFor(500ms);
  AdBreakPanel::Hide();
  // At least two seconds of the count were left, so an advertisement within one second shows that
  // closing the panel ends the wait.
  EXPECT_LT(TimeUntil(IsTestAdUp), 1);
  EXPECT_TRUE(Await(show));
}

TEST_F(AdManagerTest, AShowBlocksTheOtherKindsAndANewBlockReplacesALongerOne) {
  Launch();
  const Task<bool> show = _ads.ShowAd(RewardedAd);
  EXPECT_FALSE(_ads.CanShowAd(OpenAd));
  Await(show);
  EXPECT_TRUE(_ads.CanShowAd(Banner));
  _ads.BlockAd(Banner, 1s);
  EXPECT_FALSE(_ads.CanShowAd(Banner));
  EXPECT_NEAR(TimeUntil([&] { return _ads.CanShowAd(RewardedAd); }), 2, 0.2);
  _ads.BlockAd(OpenAd, 1s);
  EXPECT_NEAR(TimeUntil([&] { return _ads.CanShowAd(OpenAd); }), 1, 0.2);
  // The interstitial keeps the block from the show: 2 + 1 + 7 = 10 seconds. The app-open kind was
  // blocked anew after 2 seconds for just 1, so it came free after 3.
  EXPECT_NEAR(TimeUntil([&] { return _ads.CanShowAd(Interstitial); }), 7, 0.2);
}

TEST_F(AdManagerTest, AnyShowHoldsBackTheInterstitialAndTheAppOpenAdForTheCoolDown) {
  _rules.adCoolDown = 30;
  Launch();
  Await(_ads.ShowAd(RewardedAd));
  RunFor(29s);
  EXPECT_FALSE(_ads.CanShowAd(Interstitial) || _ads.CanShowAd(OpenAd));
  // Together with the 29 seconds above this makes 30.5, just past the cool-down of 30.
  RunFor(1500ms);
  EXPECT_TRUE(_ads.CanShowAd(Interstitial) && _ads.CanShowAd(OpenAd));
}

TEST_F(AdManagerTest, WhileBusyOnlyARewardedRequestFailsAndThatClearsTheFlag) {
  Launch();
  const Task<bool> show = _ads.ShowAd(Interstitial);
  // The banner request gives true but is dropped, since the interstitial is still under way.
  EXPECT_TRUE(_ads.ShowAd(Banner).Result());
  EXPECT_FALSE(IsBannerUp());
  EXPECT_FALSE(_ads.ShowAd(RewardedAd).Result());
  EXPECT_THAT(_events, ElementsAre("started Interstitial", "failed RewardedAd"));
  // The failed rewarded request has cleared the busy flag, so the same banner request now works
  // while the interstitial is not yet finished.
  EXPECT_TRUE(_ads.ShowAd(Banner).Result());
  EXPECT_TRUE(IsBannerUp());
  EXPECT_TRUE(Await(show));
}

TEST_F(AdManagerTest, AKindThatIsNotReadyIsLoadedAndWaitedForOnce) {
  // A player at level 1 waits longer for preloading, so the rewarded kind is not loaded yet and
  // has to be fetched by the request.
  _player->level = 1;
  Launch();
  const Task<bool> show = _ads.ShowAd(RewardedAd);
  EXPECT_NEAR(TimeUntil(IsTestAdUp), 5, 0.2);
  EXPECT_TRUE(Await(show));

  // Lets the 10 seconds run out for which the last show holds back the interstitial and the
  // app-open kind.
  RunFor(11s);
  _player->level = 10;
  Platform::SetOutage<Platform::Mediation>(Platform::Outage::Failing);
  // With the service failing, each kind gives up after its own wait: 2 seconds, 3 seconds, or at
  // once for the banner.
  for (const auto& [type, seconds] : {std::pair{Interstitial, 2}, {OpenAd, 3}, {Banner, 0}}) {
    const Task<bool> failing = _ads.ShowAd(type, {}, {}, true);
    EXPECT_NEAR(TimeOf(failing), seconds, 0.2);
    EXPECT_FALSE(failing.Result() || WaitingPanel::Instance());
    for (const PlacementType blocked : {Interstitial, OpenAd, RewardedAd}) {
      EXPECT_FALSE(_ads.CanShowAd(blocked)) << EnumName(type) << " " << EnumName(blocked);
    }
    // Outlasts the short block that a failure puts on the full-screen kinds, so the next turn is
    // refused for its own reason.
    RunFor(1100ms);
  }
  EXPECT_EQ(AdNetworkData().GetDelay(Banner | Interstitial), 500ms);
}

TEST_F(AdManagerTest, ARequestCanWaitForItsKindUntilItIsCancelled) {
  Init();
  CancellationSource patience;
  const Task<bool> givenUp = _ads.ShowAdWhenAvailable(Interstitial, {}, {}, false, 0ms, patience.Token());
  const Task<bool> banner = _ads.ShowAdWhenAvailable(Banner);
  // Both requests are made before anything has loaded. Cancelling one must not disturb the other,
  // and the cancelled one leaves no event behind.
  RunFor(1s);
  patience.Cancel();
  EXPECT_THROW(Await(givenUp), Cancelled);
  EXPECT_TRUE(Await(banner));
  EXPECT_THAT(_events, ElementsAre("started Banner", "finished Banner"));
}

TEST_F(AdManagerTest, AReturnShowsOneAppOpenAdInPlaceOfTheBanner) {
  Launch();
  Await(_ads.ShowAd(Banner));
  _events.clear();
  _engine->SetPaused(true);
  EXPECT_TRUE(IsBannerUp());
  _engine->SetPaused(false);
  EXPECT_FALSE(IsBannerUp());
  // A second return while the first is still pending must not lead to a second advertisement,
  // which the record of events below confirms.
  LeaveAndReturn();
  EXPECT_NEAR(TimeUntil(IsTestAdUp), 0.6, 0.2);
  // The wait overlay was put up before the advertisement, which took it down once shown.
  EXPECT_TRUE(Catalogue::IsLoaded(WaitingPanel::RESOURCE_PATH));
  EXPECT_NEAR(TimeUntil(IsBannerUp), 0.5, 0.2);
  EXPECT_THAT(_events, ElementsAre("started OpenAd", "finished OpenAd", "started Banner", "finished Banner"));

  RunUntil([] { return !IsTestAdUp(); });
  // The app-open kind has a cool-down of its own, 60 seconds from the end of its show. The return
  // after it must work again.
  EXPECT_NEAR(TimeUntil([&] { return _ads.CanShowAd(OpenAd); }), 60, 0.2);
  LeaveAndReturn();
  RunUntil([&] { return _events.back() == "finished OpenAd"; }, 5s);
}

TEST_F(AdManagerTest, AReturnWithNoAppOpenAdDueLeavesTheBannerAlone) {
  // At level 5 the banner is allowed but the app-open kind is not, so the return has no reason to
  // hide the banner.
  _player->level = 5;
  Launch();
  Await(_ads.ShowAd(Banner));
  _events.clear();
  LeaveAndReturn();
  EXPECT_TRUE(IsBannerUp());
  RunFor(3s);
  EXPECT_TRUE(IsBannerUp());
  EXPECT_THAT(_events, IsEmpty());
}

TEST_F(AdManagerTest, AReturnWhoseShowFailsDoesNotKeepTheNextReturnFromItsAd) {
  Launch();
  LeaveAndReturn();
  // The player breaks after the return but before its delayed show, so the error arises inside
  // that show. It has to clear the pending return too, or the next one would be ignored.
  _player->isBroken = true;
  RunFor(1s);
  EXPECT_THAT(TakeFailures(), ElementsAre("The progress cannot be read."));
  EXPECT_FALSE(IsTestAdUp());

  _player->isBroken = false;
  LeaveAndReturn();
  RunUntil(IsTestAdUp, 5s);
}

TEST_F(AdManagerTest, AfterAReturnAMissingBannerIsLoadedAndWaitedForSixSecondsAtMost) {
  Launch();
  Await(_ads.ShowAd(Banner));
  LeaveAndReturn();
  // The banner is destroyed before the advertisement appears, so that there is none to put back
  // and it must be loaded again.
  _ads.DestroyAd(Banner);
  Platform::SetOutage<Platform::Mediation>(Platform::Outage::Hanging);
  RunUntil(IsTestAdUp);
  EXPECT_NEAR(TimeUntil([&] { return _events.back() == "failed Banner"; }), 6.7, 0.3);

  Platform::SetOutage<Platform::Mediation>(Platform::Outage::None);
  RunUntil([] { return !IsTestAdUp(); });
  // Passes the 60 seconds of the app-open cool-down, without which the second return would show
  // nothing.
  RunFor(61s);
  Await(_ads.ShowAd(Banner));
  LeaveAndReturn();
  _ads.DestroyAd(Banner);
  RunUntil(IsTestAdUp);
  EXPECT_NEAR(TimeUntil(IsBannerUp), 1.5, 0.2);
}

TEST_F(AdManagerTest, TheFourthLowMemoryNoticeShedsTheUnaskedKindsOnce) {
  Launch();
  Await(_ads.ShowAd(Banner));
  WarnOfLowMemory(3);
  EXPECT_TRUE(IsBannerUp() && Catalogue::IsLoaded(AdManager::RESOURCE_PATH));
  // Loads the overlay's template so that its unloading can be seen.
  Catalogue::Find<Template>(WaitingPanel::RESOURCE_PATH);
  // The first of these is the fourth notice in all and does the shedding. The other four must not
  // repeat it, hence the single log line.
  WarnOfLowMemory(5);
  EXPECT_EQ(Logged("DISPOSE NOW"), 1);
  EXPECT_FALSE(Catalogue::IsLoaded(WaitingPanel::RESOURCE_PATH));
  EXPECT_TRUE(Await(_ads.ShowAd(Banner)));
  EXPECT_FALSE(IsBannerUp() || _ads.CanShowAd(OpenAd));
  // The rewarded kind is asked for by the player and survives, even with the wait overlay, whose
  // template was just unloaded.
  EXPECT_TRUE(Await(_ads.ShowAd(RewardedAd, {}, {}, true)));
}

TEST_F(AdManagerTest, AdsCanBeTurnedOffAndOnAgain) {
  std::vector<bool> states;
  _ads.onAdStateChanged.Subscribe({}, [&](bool on) { states.push_back(on); });
  Launch();
  _ads.ActiveAd();
  EXPECT_TRUE(IsBannerUp());
  _ads.ActiveRemoveAd();
  EXPECT_FALSE(IsBannerUp() || _ads.IsAdReady(Banner));
  // Launching raises no signal of its own: the two states come from ActiveAd and ActiveRemoveAd.
  EXPECT_THAT(states, ElementsAre(true, false));

  _ads.LoadAd(Banner);
  EXPECT_TRUE(Await(_ads.ShowAdWhenAvailable(Banner)));
  EXPECT_TRUE(IsBannerUp());
}

}  // namespace
}  // namespace Game::Modules::Advertisement
