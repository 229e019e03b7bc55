#pragma once

#include <array>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "foundation/patterns/PersistentSingleton.h"
#include "platform/services/NotificationCenter.h"
#include "services/notification/NotiService.h"
#include "services/notification/NotificationData.h"

namespace Game::Modules::Notification {

// Schedules the reminders: four a day for the next eleven days. Before Init, or with no notification centre,
// it schedules, cancels and asks nothing.
class NotificationManager : public PersistentSingleton<NotificationManager> {
 public:
  static constexpr const char* PERMISSION = "android.permission.POST_NOTIFICATIONS";
  static constexpr const char* REQUEST_KEY = "RequestPermission";
  static constexpr const char* NOTIFICATION = "Notification";

  void Init();

  bool Active() const { return _active; }
  // Cancels everything; when turned on, it schedules again a second later. Nothing is stored.
  void SetActive(bool active);

  // Replaces the whole schedule, at most once in ten seconds unless the switch has cancelled it since.
  void CreateDailyNotifications();
  void PushNotification(const std::string& id, const std::string& title, const std::string& message,
                        GameTime::DateTime fireTime);
  void Clear(const std::string& id);
  void ClearAll();

  bool HasUserAuthorizedPermission() const;
  // Asks the player only if this has never done so before.
  void RequestPermission();
  // Asks whenever the permission is missing, as when the player turns the reminders on.
  void RequestNotificationPermission();

  // The player has granted the permission.
  Signal<> onPermissionUpdated;

 private:
  static constexpr std::array s_dailyContextTypes{
      NotificationContextType::Morning, NotificationContextType::Noon, NotificationContextType::Evenning,
      NotificationContextType::Midnight};
  // Long enough ago that the schedule is not held back.
  static constexpr double NEVER_CREATED = -1e8;

  Task<> AskForPermission();
  void Schedule(NotificationContextType type, std::size_t dayIndex, GameTime::DateTime now);

  Platform::NotificationCenter* _center = nullptr;
  std::unique_ptr<NotiService> _service;
  std::shared_ptr<const NotificationData> _data;
  bool _active = true;
  // In game time.
  double _lastCreated = NEVER_CREATED;
  std::vector<int> _triggerDayCounts{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  Subscription _onGranted;
};

}  // namespace Game::Modules::Notification
