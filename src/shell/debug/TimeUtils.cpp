/*
 * Writes counts of seconds as short texts, and asks a web service for the time in a zone. The
 * texts are cut by whole division, so a unit that has only begun is dropped, not rounded up. A bad
 * service setting becomes a response with an error text, and so ends in the same log line as a
 * failed request.
 */
#include "shell/debug/TimeUtils.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "foundation/json/Json.h"
#include "platform/http/Http.h"
#include "platform/services/JsonObject.h"

namespace Game::MainGame::TimeUtils {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

int HoursInDay(int time) { return time % DAY / HOUR; }
int MinutesInHour(int time) { return time % HOUR / MINUTE; }

Task<Platform::Http::Response> AskService(std::string timezone) {
  const char* setting = std::getenv(SERVICE_URL_VARIABLE);
  // getenv gives null for an unset variable, from which no string_view may be made.
  std::string_view address = setting ? setting : "";
  if (address.empty()) co_return {.error = fmt::format("{} is not set.", SERVICE_URL_VARIABLE)};
  // The address may be secret, so the refusal does not repeat it.
  if (!Platform::Http::IsSecureWebAddress(address)) {
    co_return {.error =
                   fmt::format("{} is not https, nor plain http to this machine.", SERVICE_URL_VARIABLE)};
  }
  // The path below brings its own slash.
  if (address.ends_with('/')) address.remove_suffix(1);
  co_return co_await Platform::Http::Get(
      fmt::format("{}/api/Time/current/zone?timeZone={}", address, Platform::Http::Escape(timezone)));
}

std::optional<std::string> ReadDateTime(const std::string& body) {
  try {
    return FromJson<TimeResponse>(Platform::ParseJsonOrThrow(body)).dateTime;
  } catch (const std::exception&) {
    Log::Error("Failed to parse time data.");
    return std::nullopt;
  }
}

}  // namespace

std::string ConvertTime(int time) {
  if (time < HOUR) return fmt::format(MM_SS, time / MINUTE, time % MINUTE);
  // Hours run on past a day: 90000 gives 25:00:00.
  return fmt::format(HH_MM_SS, time / HOUR, MinutesInHour(time), time % MINUTE);
}

std::string GetMinuteTime(int secondRemaining) {
  const int days = secondRemaining / DAY;
  const int hours = HoursInDay(secondRemaining);
  const int minutes = MinutesInHour(secondRemaining);
  // At most two units are shown, and a zero second one is left out: 86460 gives 1d, its minute
  // dropped.
  if (days > 0) return hours > 0 ? fmt::format("{0}d{1}h", days, hours) : fmt::format("{0}d", days);
  if (hours > 0) return minutes > 0 ? fmt::format("{0}h{1}m", hours, minutes) : fmt::format("{0}h", hours);
  return fmt::format("{0}m", minutes);
}

std::string GetTime(int secondRemaining, bool showSecond) {
  // showSecond matters only from an hour up to a day: 59 gives 00:59 and 90000 gives 1d 01h either
  // way.
  if (secondRemaining >= DAY) return fmt::format(D_HH_MM, secondRemaining / DAY, HoursInDay(secondRemaining));
  if (secondRemaining < HOUR || showSecond) return ConvertTime(secondRemaining);
  return fmt::format(HH_MM, secondRemaining / HOUR, MinutesInHour(secondRemaining));
}

Task<std::optional<std::string>> GetRealCurrentTime(std::string timezone) {
  const Platform::Http::Response response = co_await AskService(std::move(timezone));
  if (response.IsSuccess()) co_return ReadDateTime(response.body);
  Log::Error("Failed to get time info: {}", response.error);
  co_return std::nullopt;
}

}  // namespace Game::MainGame::TimeUtils
