/*
 * Plays sounds through SDL_mixer, with effects on a fixed set of channels and music as one stream.
 * Open and Close bracket what the mixer holds, and after a failed Open the effect calls do
 * nothing. The music's clip, loop, pause and volume are kept apart from its stream, so Reopen can
 * close the output, open it again and let StreamMusicFrom carry on where the music was.
 */
#include "engine/sdl/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>

#include "engine/assets/AssetFiles.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/FreedBy.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int EFFECT_CHANNELS = 24;
constexpr int EVERY_CHANNEL = -1;

std::string PathOf(const AudioClip& clip) { return AssetFiles::PathOf("sounds/" + clip.name + ".ogg"); }
// MIX_MAX_VOLUME is 128, so a volume of 0.5 gives 64.
int MixerVolume(float volume) { return RoundToInt(volume * MIX_MAX_VOLUME); }
void ReportUnplayable(const AudioClip& clip) {
  Log::Alert("The sound \"{}\" cannot be played: {}", clip.name, Mix_GetError());
}

// Effects are decoded on first use and kept; music is streamed. While the output is closed it only remembers.
class Speakers : public AudioDevice {
 public:
  Speakers() { Open(); }
  ~Speakers() override { Close(); }

  void PlayEffect(const AudioClip& clip, float volume, int group) override {
    Mix_Chunk* chunk = _isOpen ? Decoded(clip) : nullptr;
    if (!chunk) return;
    const int channel = FreeChannel();
    // A channel keeps its group and volume after an effect ends, so both are set again before each
    // play.
    Mix_GroupChannel(channel, group);
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, 0) < 0) ReportUnplayable(clip);
  }

  void StopEffects(int group) override {
    if (_isOpen) Mix_HaltGroup(group);
  }

  void SetEffectsPaused(bool paused) override {
    if (_isOpen) paused ? Mix_Pause(EVERY_CHANNEL) : Mix_Resume(EVERY_CHANNEL);
  }

  void StartMusic(const AudioClip& clip, bool loop) override {
    _musicClip = clip;
    _musicLoops = loop;
    _musicPaused = false;
    // With the output closed this loads nothing, but the clip stays remembered and a later Reopen
    // starts it.
    StreamMusicFrom(0);
  }

  void StopMusic() override {
    _musicClip = {};
    _music.reset();
  }

  void SetMusicPaused(bool paused) override {
    _musicPaused = paused;
    if (_music) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }

  void SetMusicVolume(float volume) override {
    _musicVolume = volume;
    if (_music) Mix_VolumeMusic(MixerVolume(volume));
  }

  void Reopen() override {
    // The stream is still held after a track has run out, and would start over on the new output.
    // Paused music counts as playing, so it is kept.
    if (_music && !Mix_PlayingMusic()) StopMusic();
    const double position = _music ? Mix_GetMusicPosition(_music.get()) : 0;
    Close();
    Open();
    // The mixer answers -1 when it cannot tell the position, and the music then starts from the
    // beginning.
    StreamMusicFrom(std::max(position, 0.0));
  }

 private:
  void Open() {
    _isOpen = Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) == 0;
    if (!_isOpen) return Log::Warning("There is no sound: {}", Mix_GetError());
    Mix_AllocateChannels(EFFECT_CHANNELS);
  }

  // The next output may have another format, so nothing decoded is kept.
  void Close() {
    _music.reset();
    _effects.clear();
    if (std::exchange(_isOpen, false)) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // A file that cannot be read is reported once.
  Mix_Chunk* Decoded(const AudioClip& clip) {
    // The entry stays even when loading fails. Its null chunk makes later plays return early,
    // until Close empties the map.
    const auto [entry, isNew] = _effects.try_emplace(clip.name);
    if (isNew) entry->second.reset(Mix_LoadWAV(PathOf(clip).c_str()));
    if (isNew && !entry->second) ReportUnplayable(clip);
    return entry->second.get();
  }

  // When all are busy, the oldest effect gives way.
  static int FreeChannel() {
    const int idle = Mix_GroupAvailable(EVERY_CHANNEL);
    // If an effect ends between the two calls there may be no oldest one, and -1 becomes channel
    // 0.
    return idle >= 0 ? idle : std::max(0, Mix_GroupOldest(EVERY_CHANNEL));
  }

  void StreamMusicFrom(double position) {
    _music.reset();
    if (!_isOpen || !_musicClip) return;
    _music.reset(Mix_LoadMUS(PathOf(_musicClip).c_str()));
    if (!_music) return ReportUnplayable(_musicClip);
    // Muted until it is paused, so that paused music gives no blip.
    Mix_VolumeMusic(0);
    if (Mix_FadeInMusicPos(_music.get(), _musicLoops ? -1 : 1, 0, position) != 0) {
      ReportUnplayable(_musicClip);
      return _music.reset();
    }
    // The pause comes before the volume, because setting the volume is what ends the muting.
    SetMusicPaused(_musicPaused);
    SetMusicVolume(_musicVolume);
  }

  bool _isOpen = false;
  std::map<std::string, FreedBy<Mix_Chunk, Mix_FreeChunk>> _effects;

  FreedBy<Mix_Music, Mix_FreeMusic> _music;
  AudioClip _musicClip;
  bool _musicLoops = false;
  bool _musicPaused = false;
  float _musicVolume = 1;
};

}  // namespace

void OpenSpeakers() { ProvidePerRun<AudioDevice>(std::make_unique<Speakers>()); }
