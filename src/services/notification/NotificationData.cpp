#include "services/notification/NotificationData.h"

#include <stdexcept>

#include "engine/core/EnumName.h"
#include "services/utilities/ScriptExtension.h"

namespace Game::Modules::Notification {

const std::vector<NotificationContext>& NotificationData::GetContexts(NotificationContextType type) const {
  if (_dict.empty()) {
    for (const NotificationContext& context : contexts) _dict[context.type].push_back(context);
  }
  if (!_dict.contains(type))
    throw std::runtime_error("There is no notification text for " + EnumName(type) + ".");
  return _dict.at(type);
}

NotificationContext NotificationData::GetContext(NotificationContextType type) const {
  return Utilities::ScriptExtension::Random(GetContexts(type));
}

}  // namespace Game::Modules::Notification
