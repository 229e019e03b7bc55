#pragma once

#include "services/notification/NotiService.h"

namespace Game::Modules::Notification {

// Only writes to the log.
class FakeNotificationService : public NotiService {
 public:
  void Init() override;
  void CreateNotification(const std::string& id, const std::string& title, const std::string& message,
                          GameTime::DateTime fireTime) override;
  void CancelNotification(const std::string& /*id*/) override {}
  void CancelAll() override {}
  void CheckLastNotification() override {}
};

}  // namespace Game::Modules::Notification
