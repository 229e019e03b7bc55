/*
 * Runs the whole game on the headless device and checks that its managers, advertisements,
 * attribution, analytics and reminders are joined up. A test stores a player's progress, launches,
 * then drives the game by pressing buttons or emitting a manager's signal. The results are read
 * from the panels, from the state of the device and from the files that the desktop services write
 * under the data folder. Those files outlast a relaunch within a test, so a later launch is judged
 * by whether it changed the text read before.
 */
#include "ads_analytics/advertisement/AdManager.h"
#include "ads_analytics/analytics/FirebaseAnalysticManager.h"
#include "ads_analytics/attribution/AdjustManager.h"
#include "ads_analytics/attribution/AppsflyerManager.h"
#include "ads_analytics/attribution/FacebookManager.h"
#include "ads_analytics/attribution/TallyhubManager.h"
#include "ads_analytics/backend/FirebaseCloudMessageManager.h"
#include "ads_analytics/backend/FirebaseManager.h"
#include "ads_analytics/consent/AppTrackingManager.h"
#include "ads_analytics/consent/IOSAppTrackingManager.h"
#include "ads_analytics/remote_config/FirebaseRemoteConfigManager.h"
#include "ads_analytics/revenue/AdTracker.h"
#include "ads_analytics/review/ReviewHandler.h"
#include "ads_analytics/trackers/TrackerManager.h"
#include "data/config/ConfigValueManager.h"
#include "data/config/MultiConfigManager.h"
#include "data/database/DatabaseManager.h"
#include "data/remote_levels/RemoteLevelLoader.h"
#include "foundation/audio/AudioManager.h"
#include "gameplay/GameController.h"
#include "journeys/Journey.h"
#include "platform/desktop/Outage.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/services/Mediation.h"
#include "services/localization/LocalizationManager.h"
#include "services/notification/NotificationManager.h"
#include "services/progress/ProgressManager.h"
#include "services/transition/Transitioner.h"
#include "services/vibration/Vibrator.h"

namespace {

using namespace Game;
using namespace Game::SDK;
using Modules::Advertisement::AdManager;
using Modules::Advertisement::PlacementType;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Remembers the first instance that each manager ever had.
template <class... Managers>
class ManagerWatch {
 public:
  // Has to be called again and again during the launch, since a manager replaced between two looks
  // would otherwise pass for the first one.
  void Look() { (Note<Managers>(), ...); }
  void ExpectAllKept() const { (ExpectKept<Managers>(), ...); }

 private:
  template <class T>
  void Note() {
    // An entry that is already there is left alone by try_emplace. If a second instance takes
    // over, the stored token still belongs to the first one and shows that it has gone.
    if (T::HasInstance()) _first.try_emplace(typeid(T), T::Current()->WhileAlive());
  }

  // The first instance of the manager is still its only one, and is kept across scenes.
  template <class T>
  void ExpectKept() const {
    SCOPED_TRACE(TypeName<T>());
    // A manager that was never seen ends only its own check here, before the lookup below can
    // throw. The other managers of the pack are still checked.
    ASSERT_TRUE(_first.contains(typeid(T)));
    EXPECT_FALSE(_first.at(typeid(T)).IsCancelled());
    World& world = PerRun<World>();
    // Matches a list of exactly one element, so a duplicate elsewhere in the scene tree fails even
    // when Current() is right.
    EXPECT_THAT(world.Root().FindAllInChildren<T>(Object::Search::All), testing::ElementsAre(T::Current()));
    EXPECT_EQ(T::Current()->GetObject().Parent(), &world.Kept());
  }

  std::map<std::type_index, CancellationToken> _first;
};

class WiringJourney : public Journey {};

TEST_F(WiringJourney, EveryManagerIsStartedOnceAndLastsForTheRun) {
  // A player at level 1 gets from the home panel to the game without a press, while one at level
  // 20 has to press Play. Both ways must leave the same managers behind.
  for (const int level : {1, 20}) {
    // Made anew for each launch, as tokens from the run before would count as cancelled instances
    // in this one.
    ManagerWatch<AudioManager, Modules::Transition::Transitioner, MainGame::Gameplay::GameController,
                 Service::Database::DatabaseManager, ConfigValueManager, MultiConfigManager,
                 RemoteLevel::RemoteLevelLoader, Modules::Progress::ProgressManager,
                 Modules::Vibration::Vibrator, Modules::Notification::NotificationManager,
                 Support::LocalizationManager, AdManager, Modules::AdTracker::AdTracker,
                 Modules::Tracker::TrackerManager, FirebaseManager, FirebaseRemoteConfigManager,
                 FirebaseAnalysticManager, FirebaseCloudMessageManager, AppsflyerManager, AdjustManager,
                 FacebookManager, TallyhubManager, AppTrackingManager, IOSAppTrackingManager>
        managers;
    const auto watchUntil = [&](const std::string& panel) {
      // The comma operator looks at the managers on every poll and then lets the panel alone
      // decide when to stop.
      _game->Until([&] { return managers.Look(), _game->IsShown(panel); }, panel);
      AwaitUncovered();
    };
    Store({.level = level});
    Launch();
    watchUntil("HomePanel");
    if (level > 1) _game->Press("HomePanel", "Play");
    watchUntil("GamePanel");
    managers.ExpectAllKept();
  }
}

// Three launches share one attribution file. The first starts attribution along with the
// advertisements, the second has them hang until the deadline, and the third has them report a
// failure.
TEST_F(WiringJourney, AttributionStartsWithTheAdvertisementsOrElseAfterTwentySeconds) {
  LaunchWith({.level = 20});
  const std::string atTheStart = _dataDir.Read("services/attribution.jsonl");
  EXPECT_THAT(atTheStart, Not(IsEmpty()));
  // Waiting out the fallback time shows that it does not start attribution a second time once the
  // advertisements have done so.
  _game->Wait(20s);
  EXPECT_EQ(Logged("Start initialize MMP"), 2);
  EXPECT_EQ(_dataDir.Read("services/attribution.jsonl"), atTheStart);

  // Hanging mediation reports neither success nor failure, which leaves the deadline as the only
  // thing that can start attribution. The setting stays in the options for the third launch too.
  _options.prepare = [] { Platform::SetOutage<Platform::Mediation>(Platform::Outage::Hanging); };
  Launch();
  _game->Wait(20s);
  EXPECT_EQ(_dataDir.Read("services/attribution.jsonl"), atTheStart);
  // The file is unchanged at 20 seconds and changed at 22, so the deadline has to fall between the
  // two.
  _game->Wait(2s);
  const std::string afterTheDeadline = _dataDir.Read("services/attribution.jsonl");
  EXPECT_NE(afterTheDeadline, atTheStart);

  // Advertisements that fail to start are as good a signal as ones that are ready. These still hang, so only
  // the failure can have started it.
  Launch();
  // Five seconds is far short of the twenty, so the fallback has not fired by the time the failure
  // is emitted.
  _game->Wait(5s);
  AdManager::Instance().onADNotInitialized.Emit();
  _game->Wait(100ms);
  EXPECT_NE(_dataDir.Read("services/attribution.jsonl"), afterTheDeadline);
}

TEST_F(WiringJourney, OnlyAFailedRewardedAdvertisementAsksToTryAgain) {
  LaunchWith({.level = 20});
  // The interstitial has to come first: once the rewarded failure has brought up the panel, its
  // absence could no longer be checked.
  AdManager::Instance().onADFailed.Emit(PlacementType::Interstitial);
  _game->Wait(100ms);
  EXPECT_FALSE(_game->IsShown("QuickMessagePanel"));
  AdManager::Instance().onADFailed.Emit(PlacementType::RewardedAd);
  _game->Until("QuickMessagePanel", 100ms);
}

TEST_F(WiringJourney, AReviewKeepsTheAppOpenAdAwayWhileItIsAskedForAndForAWhileAfter) {
  LaunchWith({.level = 20});
  AdManager& ads = AdManager::Instance();
  // Returns how many seconds of game time an app open ad is held back after the signal. It first
  // waits until such an ad is allowed, so that an earlier hold is not measured along with the new
  // one. A signal that holds nothing back gives about 0.
  const auto heldBackFor = [&](const Signal<>& signal) {
    _game->Until([&] { return ads.CanShowAd(PlacementType::OpenAd); }, "an app open ad", 60s);
    signal.Emit();
    const double from = State().time;
    _game->Until([&] { return ads.CanShowAd(PlacementType::OpenAd); }, "the end of the hold", 60s);
    return State().time - from;
  };
  // A request holds the ad back for 30 seconds and a finished review for 10. The second call
  // begins only when the first hold is over, so the two do not add up.
  EXPECT_NEAR(heldBackFor(ReviewHandler::OnRequested()), 30, 0.2);
  EXPECT_NEAR(heldBackFor(ReviewHandler::OnReviewed()), 10, 0.2);
}

TEST_F(WiringJourney, AnAdvertisementTakesTheHapticsAndItsRevenueReachesAnalyticsAndAttribution) {
  LaunchWith({.level = 20});
  ASSERT_TRUE(Platform::GetHeadlessDevice().hasHapticsFocus);
  const Task<bool> ad = AdManager::Instance().ShowAd(PlacementType::RewardedAd, "offer", "offer");
  _game->Until([&] { return ad.IsDone(); }, "the advertisement");
  // Gives the revenue event time to reach the service files after the advertisement has ended.
  _game->Wait(1s);
  EXPECT_FALSE(Platform::GetHeadlessDevice().hasHapticsFocus);
  // The pattern cannot cross a line break, so the revenue event and level 20 must stand in the
  // same record, not merely in the same file.
  EXPECT_THAT(_dataDir.Read("services/analytics.jsonl"),
              testing::ContainsRegex("\"ad_revenue_sdk\"[^\n]*\"level\":\"20\""));
  EXPECT_THAT(_dataDir.Read("services/attribution.jsonl"), HasSubstr("revenue"));
}

TEST_F(WiringJourney, TheFirstClickIsFelt) {
  LaunchWith({.level = 20});
  _game->Press("HomePanel", "Play");
  // Exactly one pulse: none would mean that the first press came before vibration was ready, and
  // two that it was handled twice.
  EXPECT_THAT(Platform::GetHeadlessDevice().vibrations, testing::SizeIs(1));
}

TEST_F(WiringJourney, TheLaunchSchedulesTheRemindersAndActivatesTheSocialApp) {
  LaunchWith({.level = 20});
  EXPECT_THAT(_dataDir.Read("services/notifications.json"), HasSubstr("fireTime"));
  EXPECT_THAT(_dataDir.Read("services/social.jsonl"), HasSubstr(R"("app_id":"placeholder-social-app-id")"));
}

}  // namespace
