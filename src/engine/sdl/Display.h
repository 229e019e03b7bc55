#pragma once

#include <memory>
#include <optional>

#include "engine/render/Bitmap.h"

class Batcher;

// The run's one window, or its stand-in with no screen, and the textures of the atlas.
class Display {
 public:
  enum class Kind { Window, Offscreen };

  // Without a size, a window is a portrait that fits the desktop. Throws when there is nothing to draw on.
  explicit Display(Kind kind, std::optional<Vec2Int> size = std::nullopt);
  ~Display();

  // Tells the Screen the window's present size and refresh rate.
  void UpdateScreen() const;
  // The screen point at a place in the window, given from its top left as a share of its size.
  Vec2 ToScreen(Vec2 share) const;
  Vec2 WindowSize() const;

  void Show(const Batcher& frame);
  Bitmap Capture(const Batcher& frame);

 private:
  struct Parts;

  std::unique_ptr<Parts> _parts;
};
