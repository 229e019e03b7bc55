/*
 * Sources share one music slot, kept in Audio as the id of the holder, while effects are tagged
 * with the id of the source that plays them. Ids count up from 1, so 0 can mean that nobody holds
 * the music.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"

AudioSource::AudioSource() : _id(++PerRun<Audio>()._sourceCount) {}

void AudioSource::PlayOneShot(const AudioClip& effect, float volume) {
  if (!effect || PerRun<Audio>().IsSilenced()) return;
  PerRun<AudioDevice>().PlayEffect(effect, Clamp01(volume * _volume), _id);
}

void AudioSource::Play() {
  if (!clip) return;
  Audio& audio = PerRun<Audio>();
  // A paused clip that this source still holds skips the restart, even when it doesn't loop.
  if (!HoldsMusic() || clip != _startedMusic || (!loop && !audio._musicPaused)) {
    PerRun<AudioDevice>().SetMusicVolume(_volume);
    PerRun<AudioDevice>().StartMusic(clip, loop);
    _startedMusic = clip;
  }
  audio._musicSource = _id;
  audio._musicPaused = false;
  // StartMusic leaves the device unpaused, so a silenced run must be put back on hold here.
  audio.UpdateDevice();
}

void AudioSource::Pause() {
  if (!HoldsMusic()) return;
  PerRun<Audio>()._musicPaused = true;
  PerRun<Audio>().UpdateDevice();
}

void AudioSource::Stop() {
  PerRun<AudioDevice>().StopEffects(_id);
  if (!HoldsMusic()) return;
  PerRun<Audio>()._musicSource = 0;
  PerRun<AudioDevice>().StopMusic();
}

bool AudioSource::IsPlaying() const { return HoldsMusic() && !PerRun<Audio>()._musicPaused; }

void AudioSource::SetVolume(float volume) {
  _volume = Clamp01(volume);
  if (HoldsMusic()) PerRun<AudioDevice>().SetMusicVolume(_volume);
}

bool AudioSource::HoldsMusic() const { return PerRun<Audio>()._musicSource == _id; }
