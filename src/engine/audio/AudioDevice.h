#pragma once

#include "engine/audio/AudioClip.h"

// The output: any number of effects, and one piece of music at a time. This form is silent; a run that has
// speakers provides another.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // `group` is any positive number, by which the effect can be stopped.
  virtual void PlayEffect(const AudioClip& /*clip*/, float /*volume*/, int /*group*/) {}
  virtual void StopEffects(int /*group*/) {}
  virtual void SetEffectsPaused(bool /*paused*/) {}

  // From its beginning, in place of any other, and not paused.
  virtual void StartMusic(const AudioClip& /*clip*/, bool /*loop*/) {}
  virtual void StopMusic() {}
  virtual void SetMusicPaused(bool /*paused*/) {}
  virtual void SetMusicVolume(float /*volume*/) {}

  // Closes and opens the output. Effects are cut off; the music goes on as it was.
  virtual void Reopen() {}
};
