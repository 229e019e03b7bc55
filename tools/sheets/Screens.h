#pragma once

#include "sheets/Shoot.h"

namespace Sheets {

// Every screen and overlay: first as a player meets them, then those that ordinary play never opens.
void ShootScreens(Shoot& shoot);
// Twenty boards from the first to the last, two on each background.
void ShootLevels(Shoot& shoot);
// The home screen, a level in play and a win.
void ShootCover(Shoot& shoot);

}  // namespace Sheets
