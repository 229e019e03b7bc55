#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

class Image;
class Object;

// The few shapes of what the system itself lays over the game: its test advertisements and its messages.
namespace Platform::Overlay {

constexpr Rect ALL{{0, 0}, {1, 1}};

// A child between two anchors of its parent, larger than their span by `size`.
Object& Box(Object& parent, std::string name, Rect anchors, Vec2 size = Vec2(0), Vec2 offset = Vec2(0));
// A child over the part of the screen that the device leaves free.
Object& SafePart(Object& root);
Image& Paint(Object& object, Color color, Sprite sprite = {});
// Wrapped, and shrunk to fit down to `minSize`.
void Write(Object& object, const std::string& text, float size, float minSize, Color color);
// Shrunk to half its size at most.
void Write(Object& object, const std::string& text, float size, Color color);

}  // namespace Platform::Overlay
