#pragma once

#include "content/theme/Basics.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

// Widgets that show or take a value.
namespace theme {

// A dark capsule with a rim, which stands out from any background, from a scrim and from the board.
Widget<Image> Plate(Object& parent, Vec2 size);
// A plate with a number, the part "Label", and the part "Icon" on its left end.
Widget<Image> Counter(Object& parent, std::string_view art);
// A disc on its parent's top right corner, with the part "Label".
Widget<Image> Badge(Object& parent, const Hue& hue = RED, std::string_view text = {});
// A hollow, with the part "Fill", whose fill amount the game sets.
Widget<Image> ProgressBar(Object& parent, Color color = GOLD);

Widget<Slider> SliderBar(Object& parent);
Widget<TextField> InputField(Object& parent, std::string placeholderKey);
// What is added to its `content` goes below the rest.
Widget<ScrollView> ScrollList(Object& parent, float spacing = 24);

}  // namespace theme
