#include "services/notification/AndroidNotificationService.h"

#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "platform/device/Application.h"
#include "platform/services/NotificationCenter.h"

namespace Game::Modules::Notification::Android {
namespace {

constexpr const char* GROUP = "Game";

Platform::NotificationCenter& Center() { return PerRun<Platform::NotificationCenter>(); }

}  // namespace

void AndroidNotificationService::Init() {
  Center().RegisterChannelGroup({.id = GROUP, .name = "Notification"});
  Center().RegisterChannel({.id = channelID,
                            .name = Platform::Application::ProductName(),
                            .importance = 3,
                            .description = "Generic notifications",
                            .group = GROUP});
  // A player who is already playing needs no reminder.
  _received = Center().onNotificationReceived.Subscribe([](const Platform::LocalNotification&) {});
}

void AndroidNotificationService::CreateNotification(const std::string& id, const std::string& title,
                                                    const std::string& message, GameTime::DateTime fireTime) {
  Center().Schedule({.id = Strings::Hash(id),
                     .channel = channelID,
                     .title = title,
                     .text = message,
                     .smallIcon = "icon_0",
                     .largeIcon = "icon_1",
                     .fireTime = GameTime::ToSystemTime(fireTime)});
}

void AndroidNotificationService::CancelNotification(const std::string& id) {
  const std::int32_t number = Strings::Hash(id);
  if (Center().StatusOf(number) == Platform::NotificationStatus::Delivered) Center().Cancel(number);
}

void AndroidNotificationService::CancelAll() { Center().CancelAllScheduled(); }

}  // namespace Game::Modules::Notification::Android
