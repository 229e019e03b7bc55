/*
 * Compares the exact text of the analytics events with what is expected, from the single builder
 * up to the trackers. The tracker tests raise game events instead of calling the trackers, then
 * look at the reports, the log and the settings. Where a test is about a level left by quitting,
 * it relaunches and lets time run, since the report belongs to the next launch.
 */
#include "ads_analytics/analytics/EventBuilder.h"
#include "ads_analytics/analytics/FirebaseAnalysticManager.h"
#include "ads_analytics/trackers/LevelTracker.h"
#include "ads_analytics/trackers/ResourceTracker.h"
#include "ads_analytics/trackers/SessionTracker.h"
#include "ads_analytics/trackers/TrackerManager.h"
#include "data/records/ProgressData.h"
#include "data/records/ResourceData.h"
#include "data/records/ResourceEvents.h"
#include "engine/storage/Settings.h"
#include "gameplay/Events.h"
#include "platform/ServicesTest.h"
#include "services/progress/ProgressManager.h"
#include "shell/progress/GameProgressTracker.h"
#include "support/Reports.h"

namespace Game::SDK {
namespace {

using namespace MainGame;
using namespace MainGame::Gameplay;
using namespace MainGame::Tracker;
using Enum::LoseReasonType;
using Enum::ResourceType;
using Modules::Tracker::TrackerManager;
using testing::ElementsAre;
using testing::IsEmpty;

using EventBuilderTest = ServicesTest;

// The push before Init uses up the parameters although nothing is sent. The later push of the same
// builder therefore reports the bare name, and it is the only one of the two that is logged.
TEST_F(EventBuilderTest, WhatComesBeforeAnalyticsIsReadyIsLostForGood) {
  EventBuilder early = EventBuilder::Create("early").Add("lost", 1).Push();
  FirebaseAnalysticManager::Instance().Init();
  EXPECT_THAT(Reports("analytics"), IsEmpty());

  early.Push();
  EXPECT_THAT(Reports("analytics"), ElementsAre("early"));
  EXPECT_EQ(Logged("push1: early"), 1);
}

// The copy writes a and m into the list that builder holds too, so they appear in builder's first
// push after its own z. That push empties the shared list, and the second one carries the name
// alone.
TEST_F(EventBuilderTest, CopiesShareTheirParametersUntilAPushEmptiesThem) {
  FirebaseAnalysticManager::Instance().Init();
  EventBuilder builder = EventBuilder::Create("mixed").Add("z", "1");
  EventBuilder(builder).Add("a", 2).Add("m", 0.5f);
  builder.Push().Push();
  EXPECT_THAT(Reports("analytics"), ElementsAre(R"(mixed z="1" a=2 m=0.5)", "mixed"));
}

// Each event takes its list and texts from those before it: a builder that was never pushed, and a value that
// was a text and is now a number, must leave nothing behind.
TEST_F(EventBuilderTest, AnEventCarriesNothingOfTheOnesBefore) {
  FirebaseAnalysticManager::Instance().Init();
  EventBuilder::Create("dropped").Add("left", "never pushed");
  // From this event to the next, k turns from text to number and n from number to text, so reuse
  // is tried in both directions.
  EventBuilder::Create("first").Add("k", "a text longer than one kept in place").Add("n", 1).Push();
  EventBuilder::Create("second").Add("k", 2).Add("n", "two").Push();
  EXPECT_THAT(Reports("analytics"),
              ElementsAre(R"(first k="a text longer than one kept in place" n=1)", R"(second k=2 n="two")"));
}

// The lost event isn't kept for another try: after the outage only the new one arrives.
TEST_F(EventBuilderTest, AFailingServiceLosesTheEventAndNothingElse) {
  FirebaseAnalysticManager::Instance().Init();
  Platform::SetOutage<Platform::Analytics>(Platform::Outage::Failing);
  EventBuilder::Create("lost").Add("a", 1).Push();
  Platform::SetOutage<Platform::Analytics>(Platform::Outage::None);
  EventBuilder::Create("sent").Push();
  EXPECT_THAT(Reports("analytics"), ElementsAre("sent"));
}

// One ad format with the extra event it brings. An empty thirdEvent means that only the two common
// events are expected.
struct RevenueCase {
  std::string format;
  std::string thirdEvent;
  std::optional<std::string> place = "ours";
};

class AdRevenueTest : public ServicesTest, public testing::WithParamInterface<RevenueCase> {};

// Each format gives ad_revenue_sdk and ad_impression with the same parameters, and some add a
// third event. The reported placement is taken from place, "ours", and not from the network's
// "theirs"; a missing place is reported as an empty text.
TEST_P(AdRevenueTest, TheFormatDecidesTheThirdEvent) {
  const auto& [format, thirdEvent, place] = GetParam();
  FirebaseAnalysticManager::Instance().Init();
  // The 7 comes back as level="7", while the 3 shows up in none of the expected parameters.
  FirebaseAnalysticManager::Instance().LogAdRevenue({.revenue = 0.25,
                                                     .platform = Modules::AdTracker::MediationNetwork::Custom,
                                                     .currencyCode = "USD",
                                                     .adNetwork = "net",
                                                     .adUnit = "unit",
                                                     .adFormat = format,
                                                     .placement = "theirs",
                                                     .place = place},
                                                    7, 3);
  const std::string parameters = R"( ad_platform="Custom" ad_network="net" ad_unit_name="unit" ad_format=")" +
                                 format + R"(" placement=")" + place.value_or("") +
                                 R"(" currency="USD" value=0.25 level_mode="Tracking_Level" level="7")";
  std::vector expected{"ad_revenue_sdk" + parameters, "ad_impression" + parameters};
  if (!thirdEvent.empty()) expected.push_back(thirdEvent + parameters);
  EXPECT_EQ(Reports("analytics"), expected);
}

// INTER is the row without a place. The format also names the test, so two rows can't share one.
INSTANTIATE_TEST_SUITE_P(, AdRevenueTest,
                         testing::Values(RevenueCase{"BANNER", ""}, RevenueCase{"INTER", "", std::nullopt},
                                         RevenueCase{"REWARDED", "ad_reward_zizudo"},
                                         RevenueCase{"AppOpen", "th_openad_native_revenue"},
                                         RevenueCase{"NATIVE_REWARD", "th_openad_native_revenue"}),
                         [](const auto& test) { return test.param.format; });

// Starts each test with a saved game at level 12, 2 plays and 3 sessions, which are the numbers in
// the expected texts. The trackers are registered and initialised but not started; tests that need
// that call StartTracker or LaunchAgain.
class TrackersTest : public ServicesTest {
 protected:
  TrackersTest() { SetUpTrackers(); }

  // Registering a class a second time throws, so this can run again only after a relaunch.
  static void SetUpTrackers() {
    Modules::Progress::ProgressManager::Instance().Init(std::make_unique<GameProgressTracker>());
    auto& progress = PlayerSave::Get<ProgressData>();
    progress.level = 12;
    progress.playCount = 2;
    progress.sessionCount = 3;

    // Comes before the trackers, because an event pushed before Init is lost.
    FirebaseAnalysticManager::Instance().Init();
    Trackers().Register(std::make_unique<ResourceTracker>());
    Trackers().Register(std::make_unique<LevelTracker>());
    Trackers().Register(std::make_unique<SessionTracker>());
    Trackers().Init();
  }

  // Stands for quitting and opening the game again. Unlike the constructor it also starts the
  // trackers, and with that the one-second wait before a left level is reported.
  void LaunchAgain() {
    Relaunch();
    SetUpTrackers();
    Trackers().StartTracker();
  }

  static TrackerManager& Trackers() { return TrackerManager::Instance(); }

  // Levels given by these sessions differ in one more way than their numbers: the random one loads
  // level 40 while it counts as level 201.
  const LevelSession _level{.levelIndex = 12, .levelLoadIndex = 12};
  const LevelSession _randomLevel{.levelIndex = 201, .levelLoadIndex = 40, .isRandomLevel = true};
  const std::string _levelStart =
      R"(level_start level="12" level_mode="Tracking_Level" play_count=2 session_count=3)";
};

// The end is reported because fireEvent is set, and its reason reads "None" as the event gives no
// other. In the tutorial's text the level is filled up to four digits, so 12 becomes 0012.
TEST_F(TrackersTest, ALevelIsReportedFromStartToEnd) {
  EventManager::Raise(LevelCreatedEvent{.levelSession = _level});
  EventManager::Raise(TutCompleteEvent{.session = _level});
  EventManager::Raise(GameFinishEvent{.session = _level, .result = true, .fireEvent = true});
  EXPECT_THAT(Reports("analytics"),
              ElementsAre(_levelStart, R"(level_ingame Tracking_Tut_complete="level_0012_tut_finish")",
                          R"(level_end level="12" level_mode="Tracking_Level" reason="None" )"
                          R"(play_count=2 session_count=3 success="True")"));
}

// All seven events raised here go unreported, and "session null" is logged just once among them.
TEST_F(TrackersTest, RandomLevelsMissingSessionsAndSilentFinishesAreNotReported) {
  for (const LevelSession& session : {_randomLevel, LevelSession{}}) {
    EventManager::Raise(LevelCreatedEvent{.levelSession = session});
    EventManager::Raise(TutCompleteEvent{.session = session});
    EventManager::Raise(GameFinishEvent{.session = session, .fireEvent = true});
  }
  // An ordinary level this time, so only the switched-off fireEvent can keep it silent.
  EventManager::Raise(GameFinishEvent{.session = _level, .fireEvent = false});
  EXPECT_THAT(Reports("analytics"), IsEmpty());
  EXPECT_EQ(Logged("session null"), 1);
}

// The trackers report the balance as they find it and don't change it: HintToken stands at 5 after
// a grant of 2 and still at 5 after a spend of 1. A grant without source and group says "unknown"
// for both, while a spend leaves item empty and has no item_type.
TEST_F(TrackersTest, GrantsAndSpendsCarryTheBalance) {
  PlayerSave::Get<ResourceData>().Set(ResourceType::HintToken, 5);
  EventManager::Raise(ResourceEarnEvent{
      .resourceType = ResourceType::HintToken, .value = 2, .source = "gift", .group = "free"});
  EventManager::Raise(ResourceEarnEvent{.resourceType = ResourceType::RulerToken, .value = 1});
  EventManager::Raise(ResourceSpendEvent{.resourceType = ResourceType::HintToken, .value = 1});
  const std::string where = R"( level_mode="Tracking_Level" level=12 )";
  EXPECT_THAT(
      Reports("analytics"),
      ElementsAre(
          "resource_earn" + where +
              R"(amount=2 balance=5 item="gift" item_type="free" resource_currency="HintToken")",
          "resource_earn" + where +
              R"(amount=1 balance=0 item="unknown" item_type="unknown" resource_currency="RulerToken")",
          "resource_spend" + where + R"(amount=1 balance=5 item="" resource_currency="HintToken")"));
}

// At 900 ms after the new start only the old level_start is there. At 1100 ms the level_end has
// followed, as a failure with the reason LeaveGame.
TEST_F(TrackersTest, ALevelLeftByQuittingIsReportedASecondIntoTheNextLaunch) {
  EventManager::Raise(LevelCreatedEvent{.levelSession = _level});
  // Creating a level already writes it to the settings, which is what the next launch goes by. The
  // default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Settings::GetInt("LastPlayStep", -1), 0);
  LaunchAgain();
  RunFor(900ms);
  EXPECT_THAT(Reports("analytics"), ElementsAre(_levelStart));
  RunFor(200ms);
  EXPECT_THAT(
      Reports("analytics"),
      ElementsAre(_levelStart, R"(level_end level="12" level_mode="Tracking_Level" reason="LeaveGame" )"
                               R"(play_count=2 session_count=3 success="False")"));
  // The record has to go once it is reported, or each later launch would report the same quit
  // again.
  for (const char* key : {"LastPlayState", "LastPlayLevel", "LastPlayRandomLevel", "LastPlayStep"}) {
    EXPECT_FALSE(Settings::HasKey(key)) << key;
  }
}

// Destroying the trackers' object half a second after the start stops the pending report, even
// though two more seconds pass. The record stays in the settings, and the launch after that picks
// it up, so the session is logged once over both launches.
TEST_F(TrackersTest, ARunThatEndsWithinTheSecondLeavesTheLeftLevelToTheNextLaunch) {
  EventManager::Raise(LevelCreatedEvent{.levelSession = _level});
  LaunchAgain();
  RunFor(500ms);
  Trackers().GetObject().Destroy();
  RunFor(2s);
  EXPECT_EQ(Settings::GetInt("LastPlayState"), 1);
  LaunchAgain();
  RunFor(1100ms);
  EXPECT_EQ(Logged("LAST SESSION 12 0 0"), 1);
}

// The finished level leaves nothing for the next launch. The random level's record is read, as the
// log shows, but no level_end comes of it.
TEST_F(TrackersTest, AFinishedOrRandomLevelIsNotReportedAsLeft) {
  EventManager::Raise(LevelCreatedEvent{.levelSession = _level});
  EventManager::Raise(GameFinishEvent{.session = _level});
  LaunchAgain();
  RunFor(2s);
  EventManager::Raise(LevelCreatedEvent{.levelSession = _randomLevel});
  LaunchAgain();
  RunFor(2s);
  EXPECT_THAT(Reports("analytics"), ElementsAre(_levelStart));
  // Here 201 is the level and the closing 1 marks it as random, where the plain level 12 has a 0.
  EXPECT_EQ(Logged("LAST SESSION 201 0 1"), 1);
}

// The record in the settings belongs to the run that is still going on. Two seconds after the
// start it is neither reported nor removed, so a real quit can still be noticed later.
TEST_F(TrackersTest, ALateStartDoesNotTakeTheLevelInPlayForALeftOne) {
  EventManager::Raise(LevelCreatedEvent{.levelSession = _level});
  Trackers().StartTracker();
  RunFor(2s);
  EXPECT_THAT(Reports("analytics"), ElementsAre(_levelStart));
  EXPECT_EQ(Settings::GetInt("LastPlayState"), 1);
}

// A second tracker of the same class is refused and the first one stays in place. Asking for
// Modules::Tracker::Tracker gives null although three trackers are registered.
TEST_F(TrackersTest, TheManagerHoldsOneOfEachClassAndDisposesOfThem) {
  const auto* first = Trackers().GetTracker<LevelTracker>();
  ASSERT_NE(first, nullptr);
  EXPECT_THROW(Trackers().Register(std::make_unique<LevelTracker>()), std::invalid_argument);
  EXPECT_EQ(Trackers().GetTracker<LevelTracker>(), first);
  EXPECT_EQ(Trackers().GetTracker<Modules::Tracker::Tracker>(), nullptr);

  Trackers().GetObject().Destroy();
  RunFrames();
  // This event gave a level_start in the tests above; with the manager's object destroyed, nothing
  // may be listening to it any more.
  EventManager::Raise(LevelCreatedEvent{.levelSession = _level});
  EXPECT_THAT(Reports("analytics"), IsEmpty());
}

}  // namespace
}  // namespace Game::SDK
