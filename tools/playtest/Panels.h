#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

class Object;

namespace Playtest {

struct ShownButton {
  Vec2 Centre() const;
  // It takes input, and nothing covers its centre.
  bool IsWithinReach() const;

  // "PANEL/BUTTON": the class of the nearest panel above it, and the name of its object.
  std::string name;
  // Good until the next frame runs, which may destroy it.
  Object* object;
};

// The class names of the active panels, and of the overlays that cover the screen.
std::vector<std::string> ShownPanels();
std::vector<ShownButton> ShownButtons();

}  // namespace Playtest
