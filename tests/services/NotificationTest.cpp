/*
 * Checks when daily reminders are scheduled, held back or cancelled, against a fake centre that
 * keeps them in a map by id. The manager needs Init, the stored switch and the permission before
 * it schedules anything. A schedule just made holds back the next plain call for ten seconds,
 * while switching back on gets past that and schedules after one second. The tests move the clock
 * across these limits and count what the centre holds.
 */
#include "engine/assets/Catalogue.h"
#include "engine/core/Strings.h"
#include "engine/storage/Settings.h"
#include "platform/services/NotificationCenter.h"
#include "services/notification/NotificationManager.h"
#include "support/EngineTest.h"

namespace Game::Modules::Notification {
namespace {

using Platform::LocalNotification;
using Platform::NotificationStatus;

struct FakeCenter : Platform::NotificationCenter {
  bool HasPermission(const std::string&) const override { return isGranted; }
  // Answers a frame later, as a dialogue would. Without willGrant it fails by throwing instead of
  // returning false, so the manager's handling of errors is tried as well.
  Task<bool> RequestPermission(std::string) override {
    ++requests;
    co_await NextFrame();
    if (!willGrant) throw std::runtime_error("no dialogue");
    co_return isGranted = true;
  }
  void RegisterChannelGroup(const Platform::NotificationChannelGroup&) override {}
  void RegisterChannel(const Platform::NotificationChannel&) override {}
  // Keyed by id, so scheduling the same id again replaces the entry and does not raise the count.
  void Schedule(const LocalNotification& notification) override { scheduled[notification.id] = notification; }
  NotificationStatus StatusOf(std::int32_t) const override { return status; }
  void Cancel(std::int32_t id) override { scheduled.erase(id); }
  void CancelAllScheduled() override { scheduled.clear(); }

  bool isGranted = true;
  bool willGrant = false;
  int requests = 0;
  NotificationStatus status = NotificationStatus::Scheduled;
  std::map<std::int32_t, LocalNotification> scheduled;
};

class NotificationTest : public EngineTest {
 protected:
  NotificationTest() {
    // Exactly two hours before the first morning's reminder, which is then already too soon.
    Time::SetWallClock(GameTime::ToSystemTime(_today + 6h));
    Catalogue::Add<NotificationData>(NotificationData::PATH, [] {
      using enum NotificationContextType;
      NotificationData data;
      // Four contexts, since the three Morning rows are alternative texts for one reminder. An
      // hour may have a fraction: 12.5 is 12:30.
      data.contexts = {{Morning, "A", "", 8}, {Noon, "", "", 12.5f},  {Morning, "B", "", 8},
                       {Morning, "C", "", 8}, {Evenning, "", "", 19}, {Midnight, "", "", 23}};
      return data;
    });
  }

  bool Has(const char* id) const { return _center.scheduled.contains(Strings::Hash(id)); }
  const LocalNotification& Get(const char* id) const { return _center.scheduled.at(Strings::Hash(id)); }

  const GameTime::DateTime _today = std::chrono::local_days(std::chrono::year(2030) / 3 / 25);
  // Members are set up in the order of declaration, so the centre is in place before the manager
  // is first asked for.
  FakeCenter& _center = ProvidePerRun<Platform::NotificationCenter>(std::make_unique<FakeCenter>());
  NotificationManager& _manager = NotificationManager::Instance();
};

TEST_F(NotificationTest, ElevenDaysAreScheduledWithRotatingTextsAndNothingTooSoon) {
  // Before Init the call does nothing, and it does not start the ten-second hold either, or the
  // next call would schedule nothing.
  _manager.CreateDailyNotifications();
  EXPECT_TRUE(_center.scheduled.empty());
  _manager.Init();
  _manager.CreateDailyNotifications();
  // Eleven days of four reminders make 44, less this morning's, which is too soon.
  EXPECT_EQ(_center.scheduled.size(), 43u);
  EXPECT_FALSE(Has("Morning_0_0"));
  // The three texts take turns by day: 3 % 3 = 0 gives "A" and 10 % 3 = 1 gives "B".
  EXPECT_EQ(Get("Morning_3_3").title + Get("Morning_10_10").title, "AB");
  // Compared in local time, so 240h means ten calendar days even where the clocks change on the
  // way.
  EXPECT_TRUE(GameTime::ToLocalTime(Get("Noon_10_10").fireTime) == _today + 240h + 12h + 30min);

  _manager.Clear("Noon_1_1");
  // Clear leaves a reminder that is still waiting and removes one that has been delivered.
  EXPECT_TRUE(Has("Noon_1_1"));
  _center.status = NotificationStatus::Delivered;
  _manager.Clear("Noon_1_1");
  _manager.CreateDailyNotifications();
  EXPECT_FALSE(Has("Noon_1_1")) << "The schedule is not made again within ten seconds.";
}

TEST_F(NotificationTest, AStoredSwitchThatIsOffKeepsTheRemindersAway) {
  Settings::SetInt(NotificationManager::NOTIFICATION, 0);
  _manager.Init();
  _manager.CreateDailyNotifications();
  EXPECT_TRUE(_center.scheduled.empty());
}

TEST_F(NotificationTest, TheSwitchCancelsAtOnceAndSchedulesASecondLater) {
  _manager.Init();
  _manager.CreateDailyNotifications();
  _manager.SetActive(false);
  // Outlasts the ten-second hold, so that the switch alone stops the next call.
  RunFor(11s);
  _manager.CreateDailyNotifications();
  _manager.SetActive(true);
  RunFor(900ms);
  EXPECT_TRUE(_center.scheduled.empty());
  RunFor(200ms);
  EXPECT_EQ(_center.scheduled.size(), 43u);

  _manager.SetActive(false);
  _manager.SetActive(true);
  EXPECT_TRUE(_center.scheduled.empty());
  RunFor(1100ms);
  EXPECT_EQ(_center.scheduled.size(), 43u) << "Switching back on is not held back by the schedule just made.";
  _center.scheduled.clear();
  _manager.CreateDailyNotifications();
  EXPECT_TRUE(_center.scheduled.empty()) << "Any other call still is.";
}

TEST_F(NotificationTest, ALaunchAsksForThePermissionOnlyOnceAndSchedulesNothingWithoutIt) {
  _center.isGranted = false;
  _manager.Init();
  // A second Init in the same run must not ask again.
  _manager.Init();
  RunFrames(2);
  _manager.CreateDailyNotifications();
  EXPECT_EQ(_center.requests, 1);
  EXPECT_EQ(Logged("no dialogue"), 1);
  EXPECT_TRUE(_center.scheduled.empty());

  int grants = 0;
  const auto listening = _manager.onPermissionUpdated.Subscribe([&] { ++grants; });
  _center.willGrant = true;
  _manager.RequestNotificationPermission();
  RunFrames(2);
  EXPECT_EQ(grants, 1);
}

TEST_F(NotificationTest, APermissionGrantedAfterStartUpsScheduleBringsTheReminders) {
  _center.isGranted = false;
  _center.willGrant = true;
  _manager.Init();
  _manager.CreateDailyNotifications();
  EXPECT_TRUE(_center.scheduled.empty());
  RunFrames(2);
  // The call that was refused for want of permission does not hold back the schedule that the
  // grant brings.
  EXPECT_EQ(_center.scheduled.size(), 43u);
}

TEST_F(NotificationTest, WithoutACentreNothingIsScheduledOrAsked) {
  WithdrawPerRun<Platform::NotificationCenter>();
  _manager.Init();
  _manager.SetActive(true);
  // Longer than the second that switching on waits, so a delayed schedule would have had its turn.
  RunFor(2s);
  EXPECT_FALSE(_manager.HasUserAuthorizedPermission());
  EXPECT_EQ(Log::FailureCount(), 0);
}

}  // namespace
}  // namespace Game::Modules::Notification
