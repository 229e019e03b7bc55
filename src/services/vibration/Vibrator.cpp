/*
 * Plays haptic effects from a table, as far as the player's switch and the device allow. Vibrate
 * finds the row, Play checks Active, and PlayOnDevice picks the rich or the plain form. Init has
 * to load the table before Vibrate can find a preset, unless ApplyConfig has supplied one.
 */
#include "services/vibration/Vibrator.h"

#include "engine/assets/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "platform/device/Device.h"

namespace Game::Modules::Vibration {
namespace {

bool IsSwitchedOn() { return Settings::GetInt(Vibrator::VIBRATION, 1) == 1; }

void PlayOnDevice(const Platform::HapticEffect& rich, Seconds plainDuration) {
  Platform::Device& device = Platform::GetDevice();
  const Platform::HapticsSupport support = device.InitHaptics();
  if (support == Platform::HapticsSupport::Rich) {
    device.Vibrate(rich);
  } else if (support == Platform::HapticsSupport::Plain && plainDuration != 0s) {
    device.Vibrate({.duration = plainDuration});
  }
}

}  // namespace

Task<> Vibrator::Init() {
  Platform::GetDevice().InitHaptics();
  _config = *Catalogue::Require<VibrationConfig>(CONFIG_PATH);
  _active = _storedSwitch = IsSwitchedOn();
  co_return;
}

void Vibrator::Vibrate(VibrationPresetType presetType) {
  Vibrator& vibrator = Instance();
  for (const auto& row : vibrator._config.presets) {
    if (row.preset == presetType) return vibrator.Play(row);
  }
  Log::Warning("The vibration table has no preset {}.", static_cast<int>(presetType));
}

void Vibrator::Play(const VibrationConfig::VirationConfigPreset& preset) {
  Play(preset.power, preset.freqency, preset.duration, preset.duration_legacy);
}

void Vibrator::Play(float amplitude, float frequency, float duration, float duration_legacy) {
  if (!Active()) return;
  try {
    PlayOnDevice({amplitude, frequency, Seconds(duration)}, Seconds(duration_legacy));
  } catch (const std::exception&) {
    // A click goes on without its vibration.
  }
}

bool Vibrator::Active() {
  FollowStoredSwitch();
  return _active;
}

void Vibrator::SetActive(bool active) {
  // A pending change of the stored switch is taken in first; otherwise the next Active call would
  // notice it and overwrite the value set here.
  FollowStoredSwitch();
  _active = active;
  // The effect goes through Active as well, so _active must be set before it.
  if (active) Vibrate(VibrationPresetType::Light);
}

void Vibrator::ProcessApplicationFocus(bool focused) { Platform::GetDevice().SetHapticsFocus(focused); }

void Vibrator::FollowStoredSwitch() {
  const bool isOn = IsSwitchedOn();
  // The exchange records the new value and gives the old one. Only a difference touches _active,
  // so a value from SetActive holds until the stored switch next changes.
  if (std::exchange(_storedSwitch, isOn) != isOn) _active = isOn;
}

}  // namespace Game::Modules::Vibration
