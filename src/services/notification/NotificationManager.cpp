#include "services/notification/NotificationManager.h"

#include "engine/assets/Catalogue.h"
#include "engine/core/EnumName.h"
#include "engine/core/Recover.h"
#include "engine/core/Timers.h"
#include "engine/storage/Settings.h"
#include "platform/localization/Localization.h"
#include "services/notification/AndroidNotificationService.h"

namespace Game::Modules::Notification {
namespace {

using GameTime::DateTime;
using Hours = std::chrono::duration<double, std::chrono::hours::period>;

constexpr Seconds RESCHEDULE_PAUSE = 10s;
// Somebody who has only just played is not reminded.
constexpr auto QUIET_TIME = 2h;

}  // namespace

void NotificationManager::Init() {
  // A device without a notification centre is never reminded, and the player is never asked.
  _center = FindPerRun<Platform::NotificationCenter>();
  if (_center) {
    _service = std::make_unique<Android::AndroidNotificationService>(*_center);
    _service->Init();
  }
  // The channel is up before the texts are read, so that a broken data asset leaves it registered.
  _data = Catalogue::Require<NotificationData>(NotificationData::PATH);
  // Start-up schedules while the player is still being asked and finds no permission: a yes schedules then.
  _onGranted = onPermissionUpdated.Subscribe([this] { CreateDailyNotifications(); });
  if (_center) RequestPermission();
  _active = Settings::GetInt(NOTIFICATION, 1) == 1;
}

void NotificationManager::SetActive(bool active) {
  _active = active;
  ClearAll();
  // Nothing is left scheduled, so the rebuild below must not be held back by the last schedule.
  _lastCreated = NEVER_CREATED;
  if (!active) return;
  RequestNotificationPermission();
  CallAfter(1000ms, WhileAlive(), [this] { CreateDailyNotifications(); }, Clock::Real);
}

void NotificationManager::CreateDailyNotifications() {
  if (!_service || !HasUserAuthorizedPermission()) return;
  if (Time::Now() - _lastCreated < RESCHEDULE_PAUSE.count() || !_active) return;
  _lastCreated = Time::Now();
  ClearAll();
  const DateTime now = GameTime::ToLocalTime(Time::WallClock());
  for (std::size_t dayIndex = 0; dayIndex < _triggerDayCounts.size(); ++dayIndex) {
    for (const auto type : s_dailyContextTypes) Schedule(type, dayIndex, now);
  }
}

void NotificationManager::PushNotification(const std::string& id, const std::string& title,
                                           const std::string& message, DateTime fireTime) {
  if (_service) _service->CreateNotification(id, title, message, fireTime);
}

void NotificationManager::Clear(const std::string& id) {
  if (_service) _service->CancelNotification(id);
}

void NotificationManager::ClearAll() {
  if (_service) _service->CancelAll();
}

bool NotificationManager::HasUserAuthorizedPermission() const {
  return _center && _center->HasPermission(PERMISSION);
}

void NotificationManager::RequestPermission() {
  if (HasUserAuthorizedPermission() || Settings::GetInt(REQUEST_KEY) != 0) return;
  AskForPermission().Forget();
  Settings::SetInt(REQUEST_KEY, 1);
}

void NotificationManager::RequestNotificationPermission() {
  if (!HasUserAuthorizedPermission()) AskForPermission().Forget();
}

Task<> NotificationManager::AskForPermission() {
  if (!_center) co_return;
  const FailureReport report{.level = Log::Level::Error,
                             .context = "The permission for notifications could not be asked for: "};
  if (co_await Recover(_center->RequestPermission(PERMISSION), report, /*fallback=*/false))
    onPermissionUpdated.Emit();
}

void NotificationManager::Schedule(NotificationContextType type, std::size_t dayIndex, DateTime now) {
  const auto& contexts = _data->GetContexts(type);
  const NotificationContext& context = contexts[dayIndex % contexts.size()];
  const std::chrono::days dayCount(_triggerDayCounts[dayIndex]);
  const DateTime fireTime =
      floor<std::chrono::days>(now) + dayCount + round<std::chrono::seconds>(Hours(context.hour));
  if (now >= fireTime - QUIET_TIME) return;
  PushNotification(fmt::format("{0}_{1}_{2}", EnumName(type), dayCount.count(), dayIndex),
                   Platform::Localize(context.title), Platform::Localize(context.message), fireTime);
}

}  // namespace Game::Modules::Notification
