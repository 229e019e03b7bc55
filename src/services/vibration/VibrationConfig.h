#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Game::Modules::Vibration {

// The JSON form holds these by number.
enum class VibrationPresetType { None, Light, Medium, Heavy, Knitting };

// The table of haptic effects. It ships as an asset, and remote configuration may replace it.
struct VibrationConfig {
  // The fields are spelt as in the JSON form.
  struct VirationConfigPreset {
    VibrationPresetType preset = VibrationPresetType::None;
    // The amplitude, frequency and seconds of the rich effect.
    float power = 0;
    float freqency = 0;
    float duration = 0;
    // Seconds of plain vibration on a device without rich effects; 0 for none.
    float duration_legacy = 0;
  };

  // Throws when the text is malformed.
  static VibrationConfig FromJson(const std::string& text);
  // Logs the JSON form, to start a remote table from.
  void GenJSON() const;

  std::vector<VirationConfigPreset> presets;
};
BOOST_DESCRIBE_STRUCT(VibrationConfig::VirationConfigPreset, (),
                      (preset, power, freqency, duration, duration_legacy))
BOOST_DESCRIBE_STRUCT(VibrationConfig, (), (presets))

}  // namespace Game::Modules::Vibration
