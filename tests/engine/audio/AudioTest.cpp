/*
 * Checks what AudioSource and Audio make audible, as heard by a recording output that stands in
 * for the speakers. One source carries looping music and the other short effects, so that each
 * test can tell whether a call on one disturbs the other. Pauses come from three sides, the
 * source, Audio and the engine, and sound returns once none of them is left.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"
#include "support/RecordingAudio.h"

namespace {

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    _music.clip = {"music"};
    _music.loop = true;
  }

  // The recorder is installed before the sources are created, as members are built in this order.
  RecordingAudio& _heard = RecordingAudio::Install();
  AudioSource& _music = Object::Create("Music").Add<AudioSource>();
  AudioSource& _effects = Object::Create("Effects").Add<AudioSource>();
};

TEST_F(AudioTest, MusicResumesAfterAPauseAndRestartsAfterAStopOrWithAnotherClip) {
  _music.Play();
  _music.Pause();
  EXPECT_FALSE(_heard.IsMusicAudible());
  _music.Play();
  // Playing a looping clip that is already heard does not start it again.
  _music.Play();
  EXPECT_TRUE(_heard.IsMusicAudible());
  EXPECT_EQ(_heard.musicStarts, 1);

  _music.Stop();
  _music.Play();
  EXPECT_EQ(_heard.musicStarts, 2);
  _music.Pause();
  _music.clip = {"other"};
  _music.Play();
  EXPECT_EQ(_heard.music, "other");
  EXPECT_EQ(_heard.musicStarts, 3);
  _music.loop = false;
  _music.Play();
  EXPECT_EQ(_heard.musicStarts, 4) << "A clip that does not loop is played again from its start.";
  _music.GetObject().SetActive(false);
  EXPECT_FALSE(_heard.IsMusicAudible());
}

TEST_F(AudioTest, ASourceGovernsOnlyItsOwnSounds) {
  _music.Play();
  _music.PlayOneShot({"click"});
  _effects.SetVolume(0.5f);
  _effects.PlayOneShot({"bump"}, 0.5f);
  // A clip without a name plays nothing, so just two effects are counted below.
  _effects.PlayOneShot({});
  _effects.Pause();
  _effects.Stop();

  ASSERT_EQ(_heard.effects.size(), 2u);
  EXPECT_FALSE(_heard.effects[0].stopped);
  EXPECT_TRUE(_heard.effects[1].stopped);
  // The source's volume and that of the call are multiplied: 0.5 times 0.5.
  EXPECT_EQ(_heard.effects[1].volume, 0.25f);
  EXPECT_EQ(_heard.musicVolume, 1);
  EXPECT_TRUE(_heard.IsMusicAudible());
  _music.SetVolume(0.5f);
  EXPECT_EQ(_heard.musicVolume, 0.5f);
  _music.SetVolume(2);
  EXPECT_EQ(_heard.musicVolume, 1);
  _music.PlayOneShot({"loud"}, 0.5f);
  // The 2 was cut to 1 for effects as well; otherwise this would be 1.
  EXPECT_EQ(_heard.effects.back().volume, 0.5f);
}

TEST_F(AudioTest, EachPauseIsLiftedOnlyByItsOwnCounterpart) {
  Audio::SetPaused(true);
  _music.Play();
  // An effect asked for during a pause is dropped, whereas the music begins once the pause is
  // over.
  _effects.PlayOneShot({"bump"});
  EXPECT_FALSE(_heard.IsMusicAudible());
  EXPECT_TRUE(_heard.effects.empty());

  _engine->SetPaused(true);
  Audio::SetPaused(false);
  EXPECT_FALSE(_heard.IsMusicAudible());
  EXPECT_TRUE(_heard.effectsPaused);
  _engine->SetPaused(false);
  EXPECT_TRUE(_heard.IsMusicAudible());

  _music.Pause();
  Audio::SetPaused(true);
  Audio::SetPaused(false);
  // Lifting the general pause does not undo the source's own.
  EXPECT_FALSE(_heard.IsMusicAudible());
  EXPECT_FALSE(_heard.effectsPaused);
}

}  // namespace
