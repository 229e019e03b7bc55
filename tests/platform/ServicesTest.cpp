/*
 * Tests the desktop services as a game meets them, through PerRun, with the fixture installing
 * them at the start and again after each Relaunch. Outages, full disks and damaged files are set
 * up on purpose, and the tests check what callers and listeners then hear. What must last from run
 * to run is checked by relaunching over the same data folder. Answers come with time, so a test
 * has to let frames pass with RunFrames, RunFor or Await before it looks.
 */
#include "platform/ServicesTest.h"

#include "engine/scene/Scenes.h"
#include "platform/desktop/mediation/TestAd.h"
#include "platform/services/Authentication.h"
#include "platform/services/Backend.h"
#include "platform/services/Mediation.h"
#include "platform/services/NotificationCenter.h"
#include "platform/services/PushMessaging.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/StoreReview.h"
#include "support/DiskTrouble.h"
#include "support/PeakMemory.h"
#include "support/Reports.h"

namespace Platform {
namespace {

TEST_F(ServicesTest, AnOutageFailsOrHoldsBackOneService) {
  SetOutage<Backend>(Outage::Failing);
  SetOutage<Authentication>(Outage::Hanging);
  const auto check = PerRun<Backend>().CheckAndFixDependencies();
  const auto signIn = PerRun<Authentication>().SignInAnonymously();
  // Even a failure takes time to arrive: the check is still open right after the call and has its
  // answer within five seconds.
  EXPECT_FALSE(check.IsDone());
  RunFor(5s);
  EXPECT_EQ(check.Result(), DependencyStatus::UnavailableMissing);
  EXPECT_FALSE(signIn.IsDone());
  // A call that was left hanging takes the state the service changes to, and so it ends with an
  // error here.
  SetOutage<Authentication>(Outage::Failing);
  EXPECT_THROW(Await(signIn), ServiceError);

  SetOutage<NotificationCenter>(Outage::Failing);
  // The plain question answers false during an outage, while the request for permission throws.
  EXPECT_FALSE(PerRun<NotificationCenter>().HasPermission("game"));
  EXPECT_THROW(Await(PerRun<NotificationCenter>().RequestPermission("game")), ServiceError);

  int initialized = 0;
  PerRun<Mediation>().onInitialized.Subscribe({}, [&] { ++initialized; });
  SetOutage<Mediation>(Outage::Failing);
  PerRun<Mediation>().Initialize();
  RunFrames();
  EXPECT_EQ(initialized, 0);
  SetOutage<Mediation>(Outage::None);
  // A failed Initialize raises no event and does not stand in the way of a second attempt.
  PerRun<Mediation>().Initialize();
  RunFrames();
  EXPECT_EQ(initialized, 1);
}

TEST_F(ServicesTest, AReplacedServiceCancelsWhatItOwed) {
  // Not awaited, so the sign-in is still open when its service is replaced.
  const auto signIn = PerRun<Authentication>().SignInAnonymously();
  PerRun<Mediation>().ShowDebugger();
  ASSERT_TRUE(Scenes::Find<TestAd>());
  // Installs new services within the same run. A caller waiting on an old one gets Cancelled and
  // not ServiceError, and the ad it was showing is gone after the next frames.
  InstallDesktopServices();
  EXPECT_THROW(Await(signIn), Cancelled);
  RunFrames();
  EXPECT_FALSE(Scenes::Find<TestAd>());
}

TEST_F(ServicesTest, AFullScreenAdCannotTakeTheScreenFromAnother) {
  FullScreenAds& interstitials = PerRun<Mediation>().Interstitials();
  FullScreenAds& rewarded = PerRun<Mediation>().Rewarded();
  // Both ads are loaded first, so that the occupied screen is the one reason left for the second
  // to fail.
  interstitials.Load("inter");
  rewarded.Load("reward");
  RunFor(1s);
  std::vector<std::string> heard;
  const auto failing = rewarded.onDisplayFailed.Subscribe(
      [&](const AdError& error) { heard.push_back(EnumName(error.code)); });
  const auto displaying =
      rewarded.onDisplayed.Subscribe([&](const AdInfo&) { heard.push_back("displayed"); });
  interstitials.Show("inter", "");
  RunFrames();
  ASSERT_TRUE(Scenes::Find<TestAd>());

  rewarded.Show("reward", "");
  RunFrames();
  EXPECT_THAT(heard, testing::ElementsAre("DisplayFailed"));
}

// A banner's load and payment wait with the banner, and end with it.
TEST_F(ServicesTest, ADestroyedBannerIsNeitherLoadedNorPaidFor) {
  BannerAds& banners = PerRun<Mediation>().Banners();
  std::vector<std::string> heard;
  const auto loaded = banners.onLoaded.Subscribe([&](const AdInfo& info) { heard.push_back(info.adUnit); });
  const auto paid = banners.onRevenuePaid.Subscribe([&](const AdInfo&) { heard.push_back("paid"); });
  // Destroyed before any frame has passed, so its load is still under way and must not be
  // announced.
  banners.Create("loading");
  banners.Destroy("loading");
  banners.Create("paying");
  banners.Show("paying");
  // Stops at the first event, the load of "paying". Its payment is still to come when the banner
  // is destroyed, and the second that follows is time enough for it to show.
  RunUntil([&] { return !heard.empty(); });
  banners.Destroy("paying");
  RunFor(1s);
  EXPECT_THAT(heard, testing::ElementsAre("paying"));
  EXPECT_EQ(Logged("Followed a handle"), 0);
}

// A listener may destroy the banner that an event is about, and those after it still hear the whole event.
TEST_F(ServicesTest, ABannerDestroyedByAListenerLeavesItsEventWhole) {
  BannerAds& banners = PerRun<Mediation>().Banners();
  // A text this long lives on the heap, so a listener handed a reference into the destroyed banner
  // would read freed memory; a short one might pass by luck.
  const std::string unit = "a banner unit longer than a text kept in place";
  for (Signal<const AdInfo&>* event : {&banners.onLoaded, &banners.onRevenuePaid}) {
    std::vector<std::string> heard;
    // Subscribed first and so called first: the banner is already destroyed when the second
    // listener reads its unit.
    const auto destroying = event->Subscribe([&](const AdInfo&) { banners.Destroy(unit); });
    const auto hearing = event->Subscribe([&](const AdInfo& info) { heard.push_back(info.adUnit); });
    banners.Create(unit);
    banners.Show(unit);
    RunFor(1s);
    EXPECT_THAT(heard, testing::ElementsAre(unit));
  }
}

TEST_F(ServicesTest, TheAnonymousUserLasts) {
  // An empty file, as a broken write may leave it, counts as no user and not as a user without an
  // id.
  _dataDir.Write("services/user_id.txt", "");
  Relaunch();
  EXPECT_FALSE(PerRun<Authentication>().CurrentUser());
  {
    // An id that cannot be saved would be lost with the run, so the sign-in fails and no user is
    // set.
    const FullDisk trouble;
    EXPECT_THROW(Await(PerRun<Authentication>().SignInAnonymously()), ServiceError);
  }
  EXPECT_FALSE(PerRun<Authentication>().CurrentUser());
  const std::string id = Await(PerRun<Authentication>().SignInAnonymously()).user.value().id;
  EXPECT_FALSE(id.empty());
  Relaunch();
  EXPECT_EQ(Await(PerRun<Authentication>().SignInAnonymously()).user.value().id, id);
}

TEST_F(ServicesTest, AWaitingMessageIsDeliveredOnceTheServiceAnswers) {
  std::vector<std::string> heard;
  _dataDir.Write("services/push_messages.json",
                 R"([{"from": "a", "title": "Hi", "body": "Hello"}, {"from": "b"}])");
  PerRun<PushMessaging>().onTokenReceived.Subscribe({},
                                                    [&](const std::string&) { heard.push_back("token"); });
  PerRun<PushMessaging>().onMessageReceived.Subscribe({}, [&](const PushMessage& message) {
    heard.push_back(message.from + ":" + message.title + ":" + message.body);
  });
  // A failed registration brings neither token nor messages, and the messages stay waiting for a
  // later one.
  SetOutage<PushMessaging>(Outage::Failing);
  PerRun<PushMessaging>().Register();
  RunFrames();
  EXPECT_THAT(heard, testing::IsEmpty());

  SetOutage<PushMessaging>(Outage::None);
  PerRun<PushMessaging>().Register();
  PerRun<PushMessaging>().Register();
  RunFrames();
  // Each registration brings a token, but the messages come once, with the first. Fields that the
  // second message lacks arrive empty, which makes it "b::".
  EXPECT_THAT(heard, testing::ElementsAre("token", "a:Hi:Hello", "b::", "token"));
}

TEST_F(ServicesTest, OnlyTheNewestReviewTicketIsGoodAndOnlyOnce) {
  StoreReview& review = PerRun<StoreReview>();
  const ReviewTicket stale = Await(review.Request()).ticket.value();
  const ReviewTicket ticket = Await(review.Request()).ticket.value();
  // The second request has made the first ticket worthless. Trying the stale one does not use up
  // the good one, which a launch does.
  EXPECT_EQ(Await(review.Launch(stale)), ReviewError::ErrorLaunchingFlow);
  EXPECT_EQ(Await(review.Launch(ticket)), ReviewError::NoError);
  EXPECT_EQ(Await(review.Launch(ticket)), ReviewError::ErrorLaunchingFlow);
}

TEST_F(ServicesTest, AStoreOutOfOrderGivesNoTicketAndLaunchesNothing) {
  StoreReview& review = PerRun<StoreReview>();
  // Taken while the store still answers, so the launch below fails because of the outage and not
  // because of the ticket.
  const ReviewTicket ticket = Await(review.Request()).ticket.value();
  SetOutage<StoreReview>(Outage::Failing);
  // The error comes back in the result with no ticket; nothing is thrown, so callers must look at
  // it.
  const ReviewRequest refused = Await(review.Request());
  EXPECT_EQ(refused.error, ReviewError::ErrorRequestingFlow);
  EXPECT_FALSE(refused.ticket);
  EXPECT_EQ(Await(review.Launch(ticket)), ReviewError::ErrorLaunchingFlow);
  EXPECT_THAT(Reports("reviews"), testing::IsEmpty());
}

TEST_F(ServicesTest, NotificationsOutlastTheRunAndFallDue) {
  // Looks the service up at each use, since every Relaunch below puts a new one in place.
  const auto center = []() -> NotificationCenter& { return PerRun<NotificationCenter>(); };
  center().RegisterChannel({.id = "game"});
  center().Schedule({.id = 1, .channel = "game", .title = "Soon", .fireTime = Time::WallClock() + 5s});
  center().Schedule({.id = 2, .channel = "game", .title = "Later", .fireTime = Time::WallClock() + 1h});
  // No such channel is registered, so this one is not scheduled and its status is Unknown later
  // on.
  center().Schedule({.id = 3, .channel = "unheard of", .fireTime = Time::WallClock() + 1h});
  center().Schedule({.id = 4, .channel = "game", .title = "Withdrawn", .fireTime = Time::WallClock() + 5s});
  center().Cancel(4);
  RunFrames();
  EXPECT_THAT(_dataDir.Read("services/notifications.json"), testing::HasSubstr("Later"));

  Relaunch();
  std::string received;
  center().onNotificationReceived.Subscribe({}, [&](const LocalNotification& due) { received += due.title; });
  // Ten seconds pass the first notification's time but not the hour of the second. The withdrawn
  // one was due as well and must stay silent.
  RunFor(10s);
  EXPECT_EQ(received, "Soon");
  EXPECT_EQ(center().StatusOf(2), NotificationStatus::Scheduled);
  EXPECT_EQ(center().StatusOf(3), NotificationStatus::Unknown);
  EXPECT_EQ(center().StatusOf(4), NotificationStatus::Unknown);
  center().CancelAllScheduled();

  Relaunch();
  // CancelAllScheduled took away what was still to come and left the delivered one on record;
  // Cancel with its id then removes that too.
  EXPECT_EQ(center().StatusOf(1), NotificationStatus::Delivered);
  EXPECT_EQ(center().StatusOf(2), NotificationStatus::Unknown);
  center().Cancel(1);

  Relaunch();
  EXPECT_EQ(center().StatusOf(1), NotificationStatus::Unknown);
}

TEST_F(ServicesTest, ADamagedFileIsSetAsideAndCountsAsMissing) {
  const std::string damaged = R"({"groups": {"a": )";
  // In the second round the name ending in .damaged is taken, so the copy gets a number and the
  // earlier one is not overwritten.
  for (const std::string suffix : {".damaged", ".damaged.2"}) {
    for (const std::string file : {"notifications", "remote_config_active", "mediation", "push_messages"}) {
      _dataDir.Write("services/" + file + ".json", damaged);
    }
    Relaunch();
    // These calls give the services cause to read their files; a file nobody asks for would not be
    // found damaged.
    PerRun<Mediation>().Initialize();
    PerRun<PushMessaging>().Register();
    PerRun<NotificationCenter>().RegisterChannel({.id = "game"});
    RunFrames(3);
    for (const std::string file : {"notifications", "remote_config_active", "mediation", "push_messages"}) {
      EXPECT_EQ(_dataDir.Read("services/" + file + ".json" + suffix), damaged) << file;
    }
    // The log is not emptied by a relaunch, so the four files of each round add up to 4 and then
    // 8.
    EXPECT_EQ(Logged("is damaged, and counts as missing"), suffix == ".damaged" ? 4 : 8);
    // With the damaged file out of the way a new one is written in its place, and the channel just
    // registered is in it.
    EXPECT_THAT(_dataDir.Read("services/notifications.json"), testing::HasSubstr("game"));
    EXPECT_TRUE(PerRun<RemoteConfig>().AllValues().empty());
  }
}

// Built, a few megabytes of brackets would take hundreds.
TEST_F(ServicesTest, AFileNestedTooDeeplyIsSetAsideWithoutBeingBuilt) {
  const std::string hostile(4 << 20, '[');
  for (const std::string file : {"notifications", "mediation", "push_messages"}) {
    _dataDir.Write("services/" + file + ".json", hostile);
  }
  // Measured once the text exists, so its own 4 MiB are not counted. The three files together may
  // then raise the peak by less than 64 MiB.
  const long before = PeakKilobytes();
  Relaunch();
  PerRun<Mediation>().Initialize();
  PerRun<PushMessaging>().Register();
  RunFrames(3);
  EXPECT_LT(PeakKilobytes() - before, 64 << 10);
  EXPECT_EQ(Logged("is damaged, and counts as missing"), 3);
}

TEST_F(ServicesTest, ADamagedFileThatCannotBeMovedAsideStaysAndCountsAsMissing) {
  // Valid JSON, but a list where an object is expected, which counts as damage too.
  _dataDir.Write("services/remote_config_active.json", "[]");
  {
    // The folder is locked just for the relaunch, and that is enough because the saved values are
    // read then.
    const ReadOnlyFolder trouble(_dataDir.PathOf("services"));
    Relaunch();
  }
  EXPECT_TRUE(PerRun<RemoteConfig>().AllValues().empty());
  // What cannot be moved aside must be left as it was, neither deleted nor written over.
  EXPECT_EQ(_dataDir.Read("services/remote_config_active.json"), "[]");
  EXPECT_EQ(Logged("is damaged, and cannot be moved aside"), 1);
}

}  // namespace
}  // namespace Platform
