#pragma once

#include <string>

#include "engine/core/Color.h"

namespace Game::Modules::Text {

// A named look of a font: its outline and its shadow, in ems.
struct FontMaterial {
  bool operator==(const FontMaterial&) const = default;

  std::string name;
  float outline = 0;
  Color outlineColor = Color::BLACK;
  float shadow = 0;
  Color shadowColor = Color::BLACK;
};

}  // namespace Game::Modules::Text
