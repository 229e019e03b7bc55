#pragma once

#include "engine/core/Task.h"
#include "foundation/patterns/PersistentSingleton.h"
#include "services/vibration/VibrationConfig.h"

namespace Game::Modules::Vibration {

// Plays the effects of the vibration table. Nothing that goes wrong with the haptics reaches a caller.
class Vibrator : public PersistentSingleton<Vibrator> {
 public:
  static constexpr const char* VIBRATION = "Vibration";
  static constexpr const char* CONFIG_PATH = "VibrationConfig";

  // Complete on return.
  Task<> Init();
  void ApplyConfig(VibrationConfig config) { _config = std::move(config); }

  // A type without a row in the table is logged, and plays nothing.
  static void Vibrate(VibrationPresetType presetType);
  void Play(const VibrationConfig::VirationConfigPreset& preset);
  void Play(float amplitude, float frequency, float duration, float duration_legacy);

  // It follows the player's stored switch whenever that changes.
  bool Active();
  // Turning it on plays a light effect, so that the player feels it. Nothing is stored.
  void SetActive(bool active);

  void ProcessApplicationFocus(bool focused);

 private:
  void FollowStoredSwitch();

  VibrationConfig _config;
  bool _active = true;
  bool _storedSwitch = true;
};

}  // namespace Game::Modules::Vibration
