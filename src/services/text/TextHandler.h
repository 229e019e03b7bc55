#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/scene/Component.h"
#include "services/text/FontMaterial.h"

namespace Game::Modules::Text {

// One way to reach a text on the screen, whatever draws it. What a kind of text does not support does
// nothing.
class TextHandler : public Component {
 public:
  virtual void SetText(const std::string& /*text*/) {}
  // Puts the arguments in the format's numbered places: {0}, {1}...
  virtual void SetText(const std::string& format, const std::vector<std::string>& args);
  virtual void SetColor(Color /*color*/) {}
  virtual Color GetColor() { return Color::CLEAR; }
  virtual float GetFontSize() { return 0; }
  virtual void SetFontSize(float /*fontSize*/) {}
  virtual void SetFont(Font /*font*/) {}
  virtual void SetMaterial(const FontMaterial& /*material*/) {}
  virtual std::optional<FontMaterial> GetMaterial() { return std::nullopt; }
};

}  // namespace Game::Modules::Text
