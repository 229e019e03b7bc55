#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/ColorID.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Gradient.h"

namespace Game::MainGame::Gameplay {

// The look of a snake of one colour.
struct ColorData {
  Enum::ColorID color = Enum::ColorID::None;
  std::string name;
  Sprite head;
  Sprite body;
  Sprite tailJoint;
  Sprite tail;
};

struct BackgroundData {
  std::string name;
  Gradient gradient;
};

// All the colours of the board.
struct ColorConfig {
  static constexpr const char* PATH = "ColorConfig";

  // The level background moves through this many gradients, so bgData holds at least as many.
  static constexpr int GRADIENT_COUNT = 10;

  // In the order of ColorID, from Red on.
  std::vector<ColorData> colors;
  std::vector<BackgroundData> bgData;
  Color arrowColor;
  Color arrowTraceColor;
  Color arrowFailedColor;
  Color arrowHighlightColor;
  Color arrowGoAwayColor;

  const ColorData& GetRandomColorData() const;
  // Appends a background written as "RRGGBB-RRGGBB". Any other text is passed over.
  void AddGradient(std::string_view coupleHex);
};

// Reads #RGB, #RGBA, #RRGGBB and #RRGGBBAA.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace Game::MainGame::Gameplay
