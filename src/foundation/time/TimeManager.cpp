/*
 * Converts between system time and the device's local time, keeps the game's clock, and writes
 * durations as text. The clock is one reference time for the run, to which the real time since
 * launch is added. The duration texts are plain arithmetic and share only the unit constants.
 */
#include "foundation/time/TimeManager.h"

#include <fmt/core.h>

#include <ctime>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace Game::GameTime {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

// The sign does not count as a digit.
std::string TwoDigits(int number) { return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number)); }

}  // namespace

DateTime ToLocalTime(std::chrono::system_clock::time_point time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Uses the offset in force at that moment, summer time included: at two hours ahead, 12:00 UTC
  // becomes 14:00.
  return DateTime(floor<DateTime::duration>(time.time_since_epoch()) + std::chrono::seconds(local.tm_gmtoff));
}

std::chrono::system_clock::time_point ToSystemTime(DateTime time) {
  // Rounding down, also before 1970, keeps the fraction added back at the end from being negative.
  const auto whole = floor<std::chrono::seconds>(time);
  const std::time_t seconds = whole.time_since_epoch().count();
  std::tm local{};
  // Only splits the count into calendar fields, with no shift of zone. It is mktime that reads
  // them as local time.
  gmtime_r(&seconds, &local);
  local.tm_isdst = -1;  // Summer time is as it will be on that day, not as it is today.
  return std::chrono::system_clock::from_time_t(std::mktime(&local)) + (time - whole);
}

DateTime TimeManager::Now() {
  std::optional<DateTime>& reference = PerRun<TimeManager>()._firstOpenTime;
  // If OverwriteTime came first, the device's clock is not read here.
  if (!reference) reference = ToLocalTime(Time::WallClock());
  return *reference + round<DateTime::duration>(std::chrono::duration<double>(Time::Now(Clock::Real)));
}

void TimeManager::OverwriteTime(DateTime time) { PerRun<TimeManager>()._firstOpenTime = time; }

std::string TimeManager::FormatToMMSS(int totalSeconds) {
  // Minutes do not roll over into hours: 3725 gives "62:05".
  return TwoDigits(totalSeconds / MINUTE) + ":" + TwoDigits(totalSeconds % MINUTE);
}

// Units that come to zero are left out, except the seconds: 3600 gives "1h 0s" and 0 gives "0s".
// The sign is written once in front, so -90 gives "-1m 30s".
std::string TimeManager::FormatVerbose(std::int64_t totalSeconds) {
  std::string text = totalSeconds < 0 ? "-" : "";
  for (const auto& [unit, suffix] : {std::pair{DAY, 'd'}, {HOUR, 'h'}, {MINUTE, 'm'}}) {
    if (const auto count = std::abs(totalSeconds / unit)) text += fmt::format("{}{} ", count, suffix);
    totalSeconds %= unit;
  }
  return text + fmt::format("{}s", std::abs(totalSeconds));
}

std::string TimeManager::FormatToHM(int totalMin) {
  // Leftover minutes are dropped: 119 gives "1h".
  return totalMin < 60 ? fmt::format("{}m", totalMin) : fmt::format("{}h", totalMin / 60);
}

std::string TimeManager::FromSecondToDurationFormat(int secondNumber, Suffix daySuffix, Suffix hourSuffix,
                                                    Suffix minuteSuffix, Suffix secondSuffix,
                                                    std::string_view pluralSuffix) {
  std::string text;
  for (const auto& [unit, suffix] :
       {std::pair{DAY, daySuffix}, {HOUR, hourSuffix}, {MINUTE, minuteSuffix}, {1, secondSuffix}}) {
    const int count = secondNumber / unit;
    if (count > 0 && suffix) text += fmt::format("{0}{1}{2}", count, *suffix, count > 1 ? pluralSuffix : "");
    // Taken off even when the unit has no suffix, so 90000 without a day suffix gives "1h", not
    // "25h". Zero seconds give an empty text.
    secondNumber %= unit;
  }
  return text;
}

}  // namespace Game::GameTime
