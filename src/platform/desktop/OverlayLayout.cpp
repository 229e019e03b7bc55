/*
 * Builds the objects of the system's overlays: Box places a child, and the others add a safe area,
 * an image or a text to an object.
 */
#include "platform/desktop/OverlayLayout.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"

namespace Platform::Overlay {

// Anchors are fractions of the parent. In a parent 1000 wide, anchors from 0 to 0.5 and a size of
// -20 give a width of 480.
Object& Box(Object& parent, std::string name, Rect anchors, Vec2 size, Vec2 offset) {
  Object& child = parent.AddChild(std::move(name));
  RectTransform& rect = RectOf(child);
  rect.SetAnchors(anchors.min, anchors.max);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(offset);
  return child;
}

Object& SafePart(Object& root) {
  Object& safe = Box(root, "SafeArea", ALL);
  safe.Add<SafeArea>();
  return safe;
}

Image& Paint(Object& object, Color color, Sprite sprite) {
  auto& image = object.Add<Image>(sprite);
  image.SetColor(color);
  return image;
}

void Write(Object& object, const std::string& text, float size, float minSize, Color color) {
  object.Add<Text>(TextStyle{.size = size, .minSize = minSize, .color = color, .wrap = true}, text);
}

void Write(Object& object, const std::string& text, float size, Color color) {
  // A size of 40 may thus shrink to 20.
  Write(object, text, size, size / 2, color);
}

}  // namespace Platform::Overlay
