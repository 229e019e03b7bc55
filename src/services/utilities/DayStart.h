#pragma once

#include "foundation/time/TimeManager.h"

// For features whose day begins at another time than midnight. All times are local.
namespace Game::Modules::Utilities {

namespace ScriptExtension {

// The first start of a day that is later than `now`.
GameTime::DateTime NextStartDay(GameTime::DateTime now, int startTimeInSeconds);
GameTime::DateTime::duration TimeSpanTilNextDay(GameTime::DateTime now, int startTimeInSeconds);

}  // namespace ScriptExtension

namespace Utility {

// The latest start of a day, to the nearest minute, that the game's clock has reached.
GameTime::DateTime GetCurrentDayStart(float hour);
bool HasNewDayArrived(GameTime::DateTime lastCheckIn, float startHour);

}  // namespace Utility
}  // namespace Game::Modules::Utilities
