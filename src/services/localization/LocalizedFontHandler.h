#pragma once

#include <memory>

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "services/localization/FontMaterialPresetDataSO.h"
#include "services/text/TextHandler.h"

namespace Game::Support {

// The font of whichever language is selected.
struct LocalizedFont {
  // On a later frame. A font that is not installed gives nothing, and so does a localisation that is out of
  // order.
  static Task<std::optional<Font>> Load();
  static Signal<>& Changed();
};

// Gives the TextHandler of its object the font and the material of the selected language.
class LocalizedFontHandler : public Component {
 public:
  // Filled by the template. Without presets the text keeps its own look, which suits any font: its outline
  // and its shadow are measured in ems.
  std::shared_ptr<const FontMaterialPresetDataSO> _fontMaterialPresetData;

 protected:
  void OnEnable() override;

 private:
  void AdoptText();
  Task<> ApplyFont();

  Handle<Modules::Text::TextHandler> _text;
  LocalizedFont _localizedFont;
  int _defaultMaterialPreset = 0;
};

}  // namespace Game::Support
