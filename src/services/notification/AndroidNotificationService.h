#pragma once

#include "engine/core/Cancellation.h"
#include "platform/services/NotificationCenter.h"
#include "services/notification/NotiService.h"

namespace Game::Modules::Notification::Android {

// Schedules through the system's notification centre, on the game's one channel. It is made only where the
// device has one.
class AndroidNotificationService : public NotiService {
 public:
  explicit AndroidNotificationService(Platform::NotificationCenter& center) : _center(center) {}

  void Init() override;
  void CreateNotification(const std::string& id, const std::string& title, const std::string& message,
                          GameTime::DateTime fireTime) override;
  // Only takes away one that has been delivered.
  void CancelNotification(const std::string& id) override;
  void CancelAll() override;
  void CheckLastNotification() override {}

  std::string channelID = "Quillmore_Notification";

 private:
  Platform::NotificationCenter& _center;
  Subscription _received;
};

}  // namespace Game::Modules::Notification::Android
