#pragma once

#include "engine/render/TextRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "services/text/TextHandler.h"

namespace Game::Modules::Text {

// Handles the `Drawn` component of its own object.
template <class Drawn>
class TextWidget : public TextHandler {
 public:
  using TextHandler::SetText;

  void SetText(const std::string& text) override { Target().SetText(text); }
  // The letters' colour, whose alpha fades outline and shadow too, on every kind of text.
  void SetColor(Color color) override { Target().SetColor(color); }
  Color GetColor() override { return Target().GetColor(); }
  void SetFontSize(float fontSize) override {
    Restyle([&](TextStyle& style) { style.size = fontSize; });
  }

 protected:
  Drawn& Target() {
    if (!_text) _text = GetObject().template Get<Drawn>();
    return *_text;
  }

  template <class Change>
  void Restyle(Change change) {
    TextStyle style = Target().Style();
    change(style);
    Target().SetStyle(style);
  }

 private:
  Handle<Drawn> _text;
};

// A text whose font and material can be changed.
template <class Drawn>
class MeshText : public TextWidget<Drawn> {
 public:
  void SetFont(Font font) override {
    this->Restyle([&](TextStyle& style) { style.font = font; });
  }

  void SetMaterial(const FontMaterial& material) override {
    _materialName = material.name;
    this->Restyle([&](TextStyle& style) {
      style.outline = material.outline;
      style.outlineColor = material.outlineColor;
      style.shadow = material.shadow;
      style.shadowColor = material.shadowColor;
    });
  }

  std::optional<FontMaterial> GetMaterial() override {
    const TextStyle& style = this->Target().Style();
    return FontMaterial{_materialName, style.outline, style.outlineColor, style.shadow, style.shadowColor};
  }

 private:
  std::string _materialName;
};

// A plain text of the UI, in whole sizes.
class LegacyText : public TextWidget<::Text> {
 public:
  void SetFontSize(float fontSize) override { TextWidget::SetFontSize(std::trunc(fontSize)); }
};

// A text in the world.
class MeshGameText : public MeshText<TextRenderer> {};

// A text of the UI.
class MeshUIText : public MeshText<::Text> {
 public:
  float GetFontSize() override { return Target().Style().size; }
};

}  // namespace Game::Modules::Text
