#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Observable.h"
#include "foundation/patterns/MonoSingleton.h"

namespace DUZ::Audio {

// The player's stored switches for music, sound and vibration, and the effects that obey them. A manager
// without audio sources is silent.
class AudioManager : public DesignPattern::MonoSingleton<AudioManager> {
 public:
  static constexpr const char* MusicKey = "Music";
  static constexpr const char* SoundKey = "Sound";
  static constexpr const char* VibrationKey = "Vibration";

  static void PlayOneShot(const AudioClip& clip, float volume = 1);
  // Ends every effect that is playing.
  static void Stop();
  static void AdjustBgVolume(float volume);

  static void LightHaptic();
  static void MediumHaptic();
  static void HeavyHaptic();
  static void Vibrate();

  void ToggleMusic();
  void ToggleSound();
  void ToggleVibra();
  void OnMusicChanged(bool on);

  Observable<bool> isMusicOn;
  Observable<bool> isSoundOn;
  Observable<bool> isVibrationOn;

  // Filled by the template.
  Handle<AudioSource> _sfxSource;
  Handle<AudioSource> _bgmSource;

 private:
  void OnCreate() override;
};

}  // namespace DUZ::Audio

namespace Game {
using DUZ::Audio::AudioManager;
}
