/*
 * Plays the shipped sounds through SDL, once with a dummy driver and once without a device, and
 * judges by the log. Both tests share the same sequence of calls and differ in the driver's name
 * and the lines they expect.
 */
#include <optional>

#include "engine/assets/AssetFiles.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/sdl/Speakers.h"
#include "support/EngineTest.h"
#include "support/ScopedVariable.h"

namespace {

class SpeakersTest : public EngineTest {
 protected:
  void PlayEverythingThrough(const char* driver) {
    // SDL reads this variable when audio is opened, so it must be set before OpenSpeakers.
    _driver.emplace("SDL_AUDIODRIVER", driver);
    OpenSpeakers();
    AudioSource& source = Object::Create("Source").Add<AudioSource>();
    source.clip = {"music"};
    source.Play();
    source.Pause();
    Audio::ResetOutput();
    for (const std::string& name : AssetFiles::List("sounds")) {
      // The music has already gone through Play above.
      if (name != "music") source.PlayOneShot({name});
    }
    source.PlayOneShot({"missing"});
    source.PlayOneShot({"missing"});
  }

  std::optional<ScopedVariable> _driver;
};

TEST_F(SpeakersTest, EveryShippedSoundDecodesAndAMissingOneIsReportedOnce) {
  PlayEverythingThrough("dummy");
  EXPECT_EQ(Logged("There is no sound"), 0);
  EXPECT_EQ(Logged("cannot be played"), 1);
  EXPECT_EQ(Logged("\"missing\""), 1);
}

TEST_F(SpeakersTest, WithoutADeviceTheRunIsSilent) {
  PlayEverythingThrough("none");
  EXPECT_GT(Logged("There is no sound"), 0);
  // Without a device even the missing sound is not reported.
  EXPECT_EQ(Logged("cannot be played"), 0);
}

}  // namespace
