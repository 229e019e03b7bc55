#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/Signal.h"
#include "engine/core/Task.h"

namespace Platform {

struct NotificationChannelGroup {
  std::string id;
  std::string name;
};

struct NotificationChannel {
  std::string id;
  std::string name;
  int importance = 0;
  std::string description;
  std::string group;
};

struct LocalNotification {
  std::int32_t id = 0;
  std::string channel;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::chrono::system_clock::time_point fireTime;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

// The system's local notifications. The schedule and the permission outlast the run.
class NotificationCenter {
 public:
  virtual ~NotificationCenter() = default;

  virtual bool HasPermission(const std::string& permission) const = 0;
  // Whether it was granted. Fails with ServiceError.
  virtual Task<bool> RequestPermission(std::string permission) = 0;

  virtual void RegisterChannelGroup(const NotificationChannelGroup& group) = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;

  // Replaces the one with the same id. One on a channel that was never registered is logged and dropped.
  virtual void Schedule(const LocalNotification& notification) = 0;
  virtual NotificationStatus StatusOf(std::int32_t id) const = 0;
  // Scheduled or delivered.
  virtual void Cancel(std::int32_t id) = 0;
  virtual void CancelAllScheduled() = 0;

  // One fell due while the game was running.
  Signal<const LocalNotification&> onNotificationReceived;
};

}  // namespace Platform
