#include "services/notification/AndroidNotificationService.h"

#include "engine/core/Strings.h"
#include "platform/device/Application.h"

namespace Game::Modules::Notification::Android {
namespace {

constexpr const char* GROUP = "Game";

}  // namespace

void AndroidNotificationService::Init() {
  _center.RegisterChannelGroup({.id = GROUP, .name = "Notification"});
  _center.RegisterChannel({.id = channelID,
                           .name = Platform::Application::ProductName(),
                           .importance = 3,
                           .description = "Generic notifications",
                           .group = GROUP});
  // A player who is already playing needs no reminder.
  _received = _center.onNotificationReceived.Subscribe([](const Platform::LocalNotification&) {});
}

void AndroidNotificationService::CreateNotification(const std::string& id, const std::string& title,
                                                    const std::string& message, GameTime::DateTime fireTime) {
  _center.Schedule({.id = Strings::Hash(id),
                    .channel = channelID,
                    .title = title,
                    .text = message,
                    .smallIcon = "icon_0",
                    .largeIcon = "icon_1",
                    .fireTime = GameTime::ToSystemTime(fireTime)});
}

void AndroidNotificationService::CancelNotification(const std::string& id) {
  const std::int32_t number = Strings::Hash(id);
  if (_center.StatusOf(number) == Platform::NotificationStatus::Delivered) _center.Cancel(number);
}

void AndroidNotificationService::CancelAll() { _center.CancelAllScheduled(); }

}  // namespace Game::Modules::Notification::Android
