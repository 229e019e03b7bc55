#pragma once

#include <map>
#include <string>

#include "platform/services/NotificationCenter.h"

namespace Platform {

// All that the desktop's notification centre remembers, and its form in a file.
struct NotificationSchedule {
  struct Entry {
    LocalNotification notification;
    bool delivered = false;
  };

  // Throws when the text is malformed.
  static NotificationSchedule FromJson(const std::string& text);
  std::string ToJson() const;

  std::map<std::string, NotificationChannelGroup> groups;
  std::map<std::string, NotificationChannel> channels;
  std::map<std::int32_t, Entry> entries;
};

}  // namespace Platform
