#include "services/notification/FakeNotificationService.h"

#include <fmt/chrono.h>

#include "engine/core/Log.h"

namespace Game::Modules::Notification {

void FakeNotificationService::Init() { Log::Info("Init FakeNotification "); }

void FakeNotificationService::CreateNotification(const std::string& id, const std::string& title,
                                                 const std::string& /*message*/,
                                                 GameTime::DateTime fireTime) {
  Log::Info("CreateFakeNotification {} {} {:%F %T}", id, title,
            fmt::localtime(GameTime::ToSystemTime(fireTime)));
}

}  // namespace Game::Modules::Notification
