/*
 * Two independent flags, pause and background, decide whether the run is silent. Each setter
 * stores its own and then calls UpdateDevice, which derives the device's state from both again.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/PerRun.h"

void Audio::SetPaused(bool paused) {
  PerRun<Audio>()._paused = paused;
  PerRun<Audio>().UpdateDevice();
}

bool Audio::IsPaused() { return PerRun<Audio>()._paused; }

void Audio::SetInBackground(bool inBackground) {
  PerRun<Audio>()._inBackground = inBackground;
  PerRun<Audio>().UpdateDevice();
}

void Audio::ResetOutput() { PerRun<AudioDevice>().Reopen(); }

void Audio::UpdateDevice() const {
  AudioDevice& device = PerRun<AudioDevice>();
  device.SetEffectsPaused(IsSilenced());
  if (_musicSource != 0) device.SetMusicPaused(IsSilenced() || _musicPaused);
}
