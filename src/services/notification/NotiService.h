#pragma once

#include <string>

#include "foundation/time/TimeManager.h"

namespace Game::Modules::Notification {

// Where the notification manager hands in its schedule.
class NotiService {
 public:
  virtual ~NotiService() = default;

  virtual void Init() = 0;
  virtual void CreateNotification(const std::string& id, const std::string& title, const std::string& message,
                                  GameTime::DateTime fireTime) = 0;
  virtual void CancelNotification(const std::string& id) = 0;
  virtual void CancelAll() = 0;
  virtual void CheckLastNotification() = 0;
};

}  // namespace Game::Modules::Notification
