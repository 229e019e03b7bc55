/*
 * Finds where a day begins when that is not midnight: it adds an offset to the midnight of the
 * current date and moves the result by one day if it falls on the wrong side of now.
 */
#include "services/utilities/DayStart.h"

#include "engine/core/Math.h"

namespace Game::Modules::Utilities {

using GameTime::DateTime;
using std::chrono::days;

DateTime ScriptExtension::NextStartDay(DateTime now, int startTimeInSeconds) {
  const DateTime start = floor<days>(now) + std::chrono::seconds(startTimeInSeconds);
  // With a start at 04:00, 03:00 gives today's 04:00, while 04:00 itself gives tomorrow's.
  return start > now ? start : start + days(1);
}

DateTime::duration ScriptExtension::TimeSpanTilNextDay(DateTime now, int startTimeInSeconds) {
  return NextStartDay(now, startTimeInSeconds) - now;
}

DateTime Utility::GetCurrentDayStart(float hour) {
  const DateTime now = GameTime::TimeManager::Now();
  const int wholeHours = static_cast<int>(std::floor(hour));
  // An hour of 6.5 gives 6 * 60 + 30 = 390 minutes.
  const std::chrono::minutes offset(wholeHours * 60 + RoundToInt((hour - wholeHours) * 60));
  const DateTime start = floor<days>(now) + offset;
  return start > now ? start - days(1) : start;
}

bool Utility::HasNewDayArrived(DateTime lastCheckIn, float startHour) {
  return GetCurrentDayStart(startHour) > lastCheckIn;
}

}  // namespace Game::Modules::Utilities
