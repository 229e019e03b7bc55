#pragma once

#include "content/theme/Basics.h"

// What a screen's contents stand on.
namespace theme {

// Both cover their parent and take every touch.
Widget<Image> Backdrop(Object& parent, Color top = SKY, Color bottom = DUSK);
Widget<Image> Scrim(Object& parent, float alpha = 0.82f);

// A cream card that is a column: what is added to it goes below the rest, and it grows to fit.
Widget<LinearLayoutGroup> Card(Object& parent);
// A ribbon across a card's top edge, for which it deepens the card's top padding. Returns its text.
Widget<Text> Ribbon(Object& card, std::string key, const Hue& hue = PURPLE);
// Stretches `root` over the screen, with a scrim and a card named "Content". Its ribbon's text is the part
// "Title".
Widget<LinearLayoutGroup> PopUp(Object& root, std::string titleKey, const Hue& hue = PURPLE);

// A picture, the part "Icon", that breathes in front of turning rays.
Widget<RectTransform> Showcase(Object& parent, Sprite sprite = {});
// A band of a card with an icon and a caption. There is room on its right for a switch.
Widget<Image> SettingRow(Object& parent, std::string_view art, std::string key);

}  // namespace theme
