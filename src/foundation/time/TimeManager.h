#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Game::GameTime {

// A date and time as the device's own clock shows them.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

DateTime ToLocalTime(std::chrono::system_clock::time_point time);
std::chrono::system_clock::time_point ToSystemTime(DateTime time);

// The game's clock, which setting the device's clock does not move, and its texts for durations.
class TimeManager {
 public:
  using Suffix = std::optional<std::string_view>;

  // The reference time, taken from the device when first asked for, plus the real time since launch: not
  // since the reference was taken, so a first call late in the run is ahead of the device by that much.
  static DateTime Now();
  static void OverwriteTime(DateTime time);

  // "02:05"
  static std::string FormatToMMSS(int totalSeconds);
  // "1d 1h 1m 1s"
  static std::string FormatVerbose(std::int64_t totalSeconds);
  // "45m", or whole hours: "2h"
  static std::string FormatToHM(int totalMin);
  // "2days1h". A unit without a suffix is left out.
  static std::string FromSecondToDurationFormat(int secondNumber, Suffix daySuffix = "day",
                                                Suffix hourSuffix = "h", Suffix minuteSuffix = "m",
                                                Suffix secondSuffix = "s",
                                                std::string_view pluralSuffix = "s");

 private:
  std::optional<DateTime> _firstOpenTime;
};

}  // namespace Game::GameTime
