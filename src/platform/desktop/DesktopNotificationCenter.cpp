/*
 * Holds the notification schedule in memory, marks what has come due and tells the listeners. A
 * check runs at the start and then at each interval. Changes go through Edit, which queues one
 * save for the frame, and the schedule is read back from its file in the next run.
 */
#include "engine/core/Timers.h"
#include "engine/storage/Files.h"
#include "platform/desktop/DesktopForm.h"
#include "platform/desktop/NotificationSchedule.h"

namespace Platform {
namespace {

constexpr std::string_view SCHEDULE_FILE = "notifications.json";
constexpr Seconds CHECK_INTERVAL = 1s;

NotificationSchedule LoadSchedule() {
  return ReadServiceJson(SCHEDULE_FILE, NotificationSchedule::FromJson).value_or(NotificationSchedule{});
}

// Keeps the schedule in a file and shows nothing. A desktop asks for no permission, so only an outage
// withholds it.
class DesktopNotificationCenter : public DesktopForm<NotificationCenter> {
 public:
  DesktopNotificationCenter() {
    // The schedule is already loaded here, as members are made before this body runs. What came
    // due between two runs is marked now instead of after the first interval.
    DeliverDue();
    CallEvery(CHECK_INTERVAL, WhileAlive(), [this] { DeliverDue(); }, Clock::Real);
  }
  // The save queued by Edit is cancelled with this form, so a change made just before the end is
  // written here.
  ~DesktopNotificationCenter() override { Save(); }

  bool HasPermission(const std::string&) const override { return IsWorking(); }

  Task<bool> RequestPermission(std::string) override {
    co_await AnswerOrFail();
    co_return true;
  }

  void RegisterChannelGroup(const NotificationChannelGroup& group) override {
    Edit().groups[group.id] = group;
  }
  void RegisterChannel(const NotificationChannel& channel) override { Edit().channels[channel.id] = channel; }

  void Schedule(const LocalNotification& notification) override {
    // Only the channel is checked, so it must be registered before its notifications; otherwise
    // the notification is logged and dropped.
    if (!_schedule.channels.contains(notification.channel)) {
      return Log::Error("There is no notification channel {}.", notification.channel);
    }
    // An id that is in use is replaced, and counts as not delivered again.
    Edit().entries[notification.id] = {notification};
  }

  NotificationStatus StatusOf(std::int32_t id) const override {
    const auto found = _schedule.entries.find(id);
    if (found == _schedule.entries.end()) return NotificationStatus::Unknown;
    return found->second.delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
  }

  // This also forgets a delivered notification, whose status then becomes Unknown, while
  // CancelAllScheduled keeps the delivered ones.
  void Cancel(std::int32_t id) override { Edit().entries.erase(id); }

  void CancelAllScheduled() override {
    std::erase_if(Edit().entries, [](const auto& entry) { return !entry.second.delivered; });
  }

 private:
  // Listeners may change the schedule, so they are told only after the walk.
  void DeliverDue() {
    std::vector<LocalNotification> due;
    for (const auto& [id, entry] : _schedule.entries) {
      if (!entry.delivered && entry.notification.fireTime <= Time::WallClock())
        due.push_back(entry.notification);
    }
    // Edit is called only when something is due, so an idle check writes no file. All are marked
    // before the first listener is told, so a listener sees them as Delivered and cannot set off a
    // second delivery. The list holds copies, which stay valid if a listener cancels an entry.
    for (const LocalNotification& notification : due) Edit().entries[notification.id].delivered = true;
    for (const LocalNotification& notification : due) onNotificationReceived.Emit(notification);
  }

  // A whole schedule is made in one frame, and is written once.
  NotificationSchedule& Edit() {
    // Only the first change finds the flag false and queues a save. Five changes in a row make one
    // write, holding the result of all five.
    if (!std::exchange(_changed, true)) CallAfter(0s, WhileAlive(), [this] { Save(); }, Clock::Real);
    return _schedule;
  }

  void Save() try {
    // The flag is cleared before the write, so after a failure the next attempt comes with the
    // next change.
    if (std::exchange(_changed, false)) Files::Write(_path, _schedule.ToJson());
  } catch (const std::system_error& error) {
    Log::Alert("The notification schedule was not saved. {}", error.what());
  }

  std::string _path = ServiceFile(SCHEDULE_FILE);
  NotificationSchedule _schedule = LoadSchedule();
  bool _changed = false;
};

}  // namespace

void InstallDesktopNotificationCenter() {
  ProvidePerRun<NotificationCenter>(std::make_unique<DesktopNotificationCenter>());
}

}  // namespace Platform
