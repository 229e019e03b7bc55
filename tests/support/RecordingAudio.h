/*
 * Stands in for the audio output and keeps effects as a growing list, but music only as its
 * current state with a count of starts. Tests read the public fields or the two queries.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/PerRun.h"

// An output that writes down what a listener would have heard.
class RecordingAudio : public AudioDevice {
 public:
  struct Effect {
    std::string name;
    float volume;
    int group;
    bool stopped = false;
  };

  // Becomes this run's output.
  static RecordingAudio& Install() { return ProvidePerRun<AudioDevice>(std::make_unique<RecordingAudio>()); }

  // Counts effects that were stopped since as well, because stopping only marks an entry.
  int TimesPlayed(std::string_view name) const {
    return static_cast<int>(std::ranges::count(effects, name, &Effect::name));
  }
  bool IsMusicAudible() const { return !music.empty() && !musicPaused; }

  void PlayEffect(const AudioClip& clip, float volume, int group) override {
    effects.push_back({clip.name, volume, group});
  }
  void StopEffects(int group) override {
    // An effect that was stopped stays so when another group is stopped later.
    for (Effect& effect : effects) effect.stopped |= effect.group == group;
  }
  void SetEffectsPaused(bool paused) override { effectsPaused = paused; }

  void StartMusic(const AudioClip& clip, bool) override {
    music = clip.name;
    // New music is audible even if the music before it was paused.
    musicPaused = false;
    ++musicStarts;
  }
  // An empty name stands for no music.
  void StopMusic() override { music.clear(); }
  void SetMusicPaused(bool paused) override { musicPaused = paused; }
  void SetMusicVolume(float volume) override { musicVolume = volume; }
  void Reopen() override { ++reopenings; }

  std::vector<Effect> effects;
  bool effectsPaused = false;
  std::string music;
  bool musicPaused = false;
  float musicVolume = 1;
  int musicStarts = 0;
  int reopenings = 0;
};
