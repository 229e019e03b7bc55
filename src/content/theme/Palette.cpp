/*
 * Turns the name of a drawing into a sprite under "ui/", and recolours one by pairing purple's
 * tones with another hue's.
 */
#include "content/theme/Palette.h"

namespace theme {

Sprite Art(std::string_view name) { return Sprite(std::string("ui/").append(name)); }

Sprite Art(std::string_view name, const Hue& hue) {
  // The outline tone is left out, as it is for text.
  return Sprite(std::string("ui/").append(name),
                {{PURPLE.light, hue.light}, {PURPLE.base, hue.base}, {PURPLE.shade, hue.shade}});
}

void RegisterInlineSprites() { SetInlineSprites({Art("coin"), Art("heart")}); }

}  // namespace theme
