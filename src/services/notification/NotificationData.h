#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <map>
#include <string>
#include <vector>

namespace Game::Modules::Notification {

enum class NotificationContextType { LifeRestore, Morning, Noon, Evenning, Midnight };
BOOST_DESCRIBE_ENUM(NotificationContextType, LifeRestore, Morning, Noon, Evenning, Midnight)

struct NotificationContext {
  NotificationContextType type{};
  // Keys of the string table.
  std::string title;
  std::string message;
  // Hours after midnight.
  float hour = 0;
};
BOOST_DESCRIBE_STRUCT(NotificationContext, (), (type, title, message, hour))

// The asset that holds the texts of the reminders.
class NotificationData {
 public:
  static constexpr const char* PATH = "Notification Data";

  // In the asset's order. Both throw for a type that has no text.
  const std::vector<NotificationContext>& GetContexts(NotificationContextType type) const;
  // One of them at random.
  NotificationContext GetContext(NotificationContextType type) const;

  std::vector<NotificationContext> contexts;

 private:
  mutable std::map<NotificationContextType, std::vector<NotificationContext>> _dict;
};
BOOST_DESCRIBE_STRUCT(NotificationData, (), (contexts))

}  // namespace Game::Modules::Notification
