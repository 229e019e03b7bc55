#include "services/localization/FontMaterialPresetDataSO.h"

namespace Game::Support {

const Modules::Text::FontMaterial& PresetGroup::GetMaterial(int index) const {
  return presets.at(index < std::ssize(presets) ? index : 0);
}

const PresetGroup& FontMaterialPresetDataSO::GetPreset(int index) const {
  return presets.at(presets.at(index).IsValid() ? index : 0);
}

int FontMaterialPresetDataSO::GetIndex(std::string_view presetName) const {
  for (int index = 0; index < std::ssize(defaultPresets); ++index) {
    if (presetName.find(defaultPresets[index].name) != presetName.npos) return index;
  }
  return 0;
}

}  // namespace Game::Support
