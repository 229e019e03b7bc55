#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/patterns/MonoSingleton.h"

namespace Game::Modules::Sound {

// The two audio players of a scene.
class SoundHandler : public Component {
 public:
  Handle<AudioSource> SfxPlayer() const { return _sfxPlayer; }
  void SetSfxPlayer(Handle<AudioSource> player) { _sfxPlayer = player; }
  Handle<AudioSource> MusicPlayer() const { return _musicPlayer; }
  void SetMusicPlayer(Handle<AudioSource> player) { _musicPlayer = player; }

 private:
  Handle<AudioSource> _sfxPlayer;
  Handle<AudioSource> _musicPlayer;
};

// It has nothing to do: the playing and the switches are the AudioManager's.
class SoundManager : public MonoSingleton<SoundManager> {};

}  // namespace Game::Modules::Sound
