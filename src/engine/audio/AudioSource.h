#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

// Plays one-shot effects, and its own clip as music. Only one source's music plays at a time: the last to
// start. A source falls silent when it is disabled.
class AudioSource : public Component {
 public:
  AudioSource();

  // Filled by the template.
  AudioClip clip;
  bool loop = false;

  // Overlaps whatever is playing. `volume` is a share of the source's own.
  void PlayOneShot(const AudioClip& effect, float volume = 1);

  // Starts `clip`, or resumes it where it was paused. A looping clip that is playing goes on; one that does
  // not loop starts anew, since the device cannot tell whether it has ended. So does a clip other than the
  // one last started.
  void Play();
  void Pause();
  // Ends the music and every effect of this source.
  void Stop();
  // Started, and neither paused nor stopped since.
  bool IsPlaying() const;

  float Volume() const { return _volume; }
  void SetVolume(float volume);

 protected:
  void OnDisable() override { Stop(); }

 private:
  bool HoldsMusic() const;

  int _id;
  float _volume = 1;
  // The clip last started as music, which a pause or a loop keeps on the device.
  AudioClip _startedMusic;
};
