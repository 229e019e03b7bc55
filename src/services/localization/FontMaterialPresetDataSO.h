#pragma once

#include <string_view>
#include <vector>

#include "services/text/FontMaterial.h"

namespace Game::Support {

// One language's material for each preset.
struct PresetGroup {
  bool IsValid() const { return !presets.empty(); }
  // The first one for an index past the end.
  const Modules::Text::FontMaterial& GetMaterial(int index) const;

  std::vector<Modules::Text::FontMaterial> presets;
};

// The asset that lets every language's font keep the look of the default one.
struct FontMaterialPresetDataSO {
  // A language whose group is empty takes the first. Throws for one that has no group at all.
  const PresetGroup& GetPreset(int index) const;
  // The first default preset whose name is part of `presetName`, or else 0.
  int GetIndex(std::string_view presetName) const;

  std::vector<Modules::Text::FontMaterial> defaultPresets;
  // By language.
  std::vector<PresetGroup> presets;
};

}  // namespace Game::Support
