#pragma once

#include "engine/core/Color.h"

namespace DebugConsole {

// How the console's widgets look. Lengths are canvas units.
struct ConsoleLook {
  float fontSize = 0;
  Vec2 padding{0};
  Vec2 spacing{0};
  float rounding = 0;

  Color text;
  Color heading;
  Color warning;
  Color error;
  Color field;
  Color list;
  Color button;
  Color pressed;
};

}  // namespace DebugConsole
