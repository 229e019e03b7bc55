#pragma once

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

#include "engine/core/Task.h"

// What the web time service answers.
struct TimeResponse {
  std::optional<std::string> dateTime;
};
BOOST_DESCRIBE_STRUCT(TimeResponse, (), (dateTime))

// Durations are counts of seconds, 0 or more.
namespace Game::MainGame::TimeUtils {

// Patterns for fmt.
constexpr const char* HH_MM = "{0:02}h{1:02}m";
constexpr const char* MM_SS = "{0:02}:{1:02}";
constexpr const char* HH_MM_SS = "{0:02}:{1:02}:{2:02}";
constexpr const char* D_HH_MM = "{0}d {1:02}h";

// The environment variable that holds the web time service's address, which must be https unless it is this
// machine. There is no default.
constexpr const char* SERVICE_URL_VARIABLE = "QUILLMORE_TIME_SERVICE_URL";

// 01:15, or 01:01:15 from an hour on.
std::string ConvertTime(int time);
// 1d1h, 1d, 1h1m, 1h or 0m.
std::string GetMinuteTime(int secondRemaining);
// 1d 01h from a day on; 01:01:01 or 01h01m from an hour on; else 00:59.
std::string GetTime(int secondRemaining, bool showSecond);

// The time in that zone, as the service writes it. A failure is logged, and gives none.
Task<std::optional<std::string>> GetRealCurrentTime(std::string timezone);

}  // namespace Game::MainGame::TimeUtils
