/*
 * Loads three stored switches into observables and plays sounds or vibrates according to them. A
 * toggle changes the observable and stores the result; effects ask the stored setting, not the
 * observable. Music alone is driven by its observable, through the subscription made in OnCreate.
 */
#include "foundation/audio/AudioManager.h"

#include "engine/storage/Settings.h"
#include "platform/device/Device.h"

namespace DUZ::Audio {
namespace {

// A switch that was never stored counts as on; a stored value other than 1 counts as off.
bool IsOn(const char* key) { return Settings::GetInt(key, 1) == 1; }

void Toggle(Observable<bool>& isOn, const char* key) {
  isOn.Set(!isOn.Get());
  Settings::SetInt(key, isOn.Get() ? 1 : 0);
}

void VibrateIfOn(const Platform::HapticEffect& effect) {
  if (IsOn(AudioManager::VibrationKey)) Platform::GetDevice().Vibrate(effect);
}

}  // namespace

void AudioManager::OnCreate() {
  isMusicOn.Set(IsOn(MusicKey));
  isSoundOn.Set(IsOn(SoundKey));
  isVibrationOn.Set(IsOn(VibrationKey));
  isMusicOn.Subscribe(WhileAlive(), [this](bool on) { OnMusicChanged(on); });
}

void AudioManager::ToggleMusic() { Toggle(isMusicOn, MusicKey); }
void AudioManager::ToggleSound() { Toggle(isSoundOn, SoundKey); }
void AudioManager::ToggleVibra() { Toggle(isVibrationOn, VibrationKey); }

void AudioManager::OnMusicChanged(bool on) {
  // Music is paused rather than stopped.
  if (!_bgmSource) return;
  if (on) {
    _bgmSource->Play();
  } else {
    _bgmSource->Pause();
  }
}

void AudioManager::PlayOneShot(const AudioClip& clip, float volume) {
  // Checked before the instance is asked for, so with sound off no manager is needed.
  if (!IsOn(SoundKey)) return;
  if (const auto source = Instance()._sfxSource) source->PlayOneShot(clip, volume);
}

// Reaches the effects' source only; the music plays on.
void AudioManager::Stop() {
  if (const auto source = Instance()._sfxSource) source->Stop();
}

// Applies whatever the music switch says, and does not start paused music.
void AudioManager::AdjustBgVolume(float volume) {
  if (const auto source = Instance()._bgmSource) source->SetVolume(volume);
}

void AudioManager::LightHaptic() { VibrateIfOn(Platform::LIGHT_PULSE); }
void AudioManager::MediumHaptic() { VibrateIfOn(Platform::MEDIUM_PULSE); }
void AudioManager::HeavyHaptic() { VibrateIfOn(Platform::HEAVY_PULSE); }
void AudioManager::Vibrate() { VibrateIfOn(Platform::PLAIN_VIBRATION); }

}  // namespace DUZ::Audio
