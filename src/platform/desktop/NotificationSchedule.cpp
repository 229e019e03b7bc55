/*
 * Turns the notification schedule into JSON text and back. Groups and channels are written as they
 * are held, while each notification gets its delivered flag added to its own fields.
 */
#include "platform/desktop/NotificationSchedule.h"

#include <algorithm>

#include "platform/services/JsonObject.h"

// A fire time is written as whole seconds since 1970.
template <>
struct nlohmann::adl_serializer<std::chrono::system_clock::time_point> {
  using TimePoint = std::chrono::system_clock::time_point;

  static void to_json(json& value, TimePoint time) { value = TimePoint::clock::to_time_t(time); }

  static void from_json(const json& value, TimePoint& time) {
    const std::time_t latest = TimePoint::clock::to_time_t(TimePoint::max());
    // A clock counts in finer steps than seconds, so a huge number from the file would overflow in
    // the conversion. It becomes the latest time instead, and a negative one becomes 0.
    time = TimePoint::clock::from_time_t(std::clamp<std::time_t>(value.get<std::time_t>(), 0, latest));
  }
};

namespace Platform {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationChannelGroup, id, name)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationChannel, id, name, importance, description, group)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalNotification, id, channel, title, text, smallIcon, largeIcon,
                                   fireTime)

NotificationSchedule NotificationSchedule::FromJson(const std::string& text) {
  const auto json = ParseJsonOrThrow(text);
  NotificationSchedule schedule;
  // at() throws on a missing key, so an incomplete file counts as malformed and does not load in
  // part.
  json.at("groups").get_to(schedule.groups);
  json.at("channels").get_to(schedule.channels);
  for (const auto& entry : json.at("notifications")) {
    // When an id appears twice, the later entry wins.
    schedule.entries[entry.at("id")] = {entry.get<LocalNotification>(), entry.at("delivered")};
  }
  return schedule;
}

std::string NotificationSchedule::ToJson() const {
  auto notifications = nlohmann::json::array();
  for (const auto& [id, entry] : entries) {
    // emplace_back returns the new element, so the flag lands in the same object as the
    // notification's fields.
    notifications.emplace_back(entry.notification)["delivered"] = entry.delivered;
  }
  // The order serves the file alone, as reading puts the entries back into a map by id.
  std::sort(notifications.begin(), notifications.end(),
            [](const auto& a, const auto& b) { return a.at("fireTime") < b.at("fireTime"); });
  return ToText(nlohmann::json{{"groups", groups}, {"channels", channels}, {"notifications", notifications}},
                2);
}

}  // namespace Platform
