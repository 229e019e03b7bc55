#pragma once

#include "content/theme/Palette.h"
#include "content/theme/Widget.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Text.h"

// Pictures, texts and ways to line them up. None of them takes touches.
namespace theme {

// As wide as fits in a pop-up.
constexpr float CONTENT_WIDTH = 700;
// The radius of the corners of the drawing "rounded", at which they are drawn unscaled.
constexpr float ROUNDED_RADIUS = 44;

// At the drawing's own size; at any other it keeps its shape, unless it is sliced.
Widget<Image> Picture(Object& parent, Sprite sprite);
Widget<Image> Picture(Object& parent, std::string_view art);
Widget<Image> Fill(Object& parent, Color color);
Widget<Image> Rounded(Object& parent, Color color, float radius = ROUNDED_RADIUS);
// A capsule of that height.
Widget<Image> Pill(Object& parent, Vec2 size, Color color = WELL);

// A fixed text, by its key in the string table; one line high and CONTENT_WIDTH wide. An empty key, here and
// in every widget with a caption, leaves the text for the game to write. Whatever the style, the font is that
// of the selected language, and the object's MeshUIText lets the services reach the text.
Widget<Text> Label(Object& parent, std::string key, const TextStyle& style);
// The same for a text that the game writes.
Widget<Text> Readout(Object& parent, const TextStyle& style, std::string_view text = {});

// These grow to hold their children.
Widget<LinearLayoutGroup> Row(Object& parent, float spacing = 32);
Widget<LinearLayoutGroup> Column(Object& parent, float spacing = 32);

}  // namespace theme
