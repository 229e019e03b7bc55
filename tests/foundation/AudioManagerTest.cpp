/*
 * Checks that the music, sound and vibration switches are stored in the settings and obeyed by the
 * manager and its buttons. AddManager builds a manager with both sources, while RecordingAudio and
 * the headless device record what would be heard or felt. The static calls are also tried with no
 * manager set up.
 */
#include "engine/storage/Settings.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/AudioToggleButton.h"
#include "platform/device/HeadlessDevice.h"
#include "support/EngineTest.h"
#include "support/RecordingAudio.h"

namespace DUZ::Audio {
namespace {

class AudioManagerTest : public EngineTest {
 protected:
  // The sources and the clip are assigned inside the builder, so they are in place before the
  // frames that RunFrames runs.
  AudioManager& AddManager() {
    Object::Create("Audio", [](Object& root) {
      auto& manager = root.Add<AudioManager>();
      manager._sfxSource = root.Add<AudioSource>();
      manager._bgmSource = root.Add<AudioSource>();
      manager._bgmSource->clip = {"music"};
    });
    RunFrames();
    return AudioManager::Instance();
  }

  static AudioToggleButton& AddButton(ToggleName name) {
    Object& root = Object::Create("Button");
    auto& button = root.Add<AudioToggleButton>();
    button.SetToggleName(name);
    button._on = root.AddChild("On");
    button._off = root.AddChild("Off");
    return button;
  }

  RecordingAudio& _audio = RecordingAudio::Install();
};

TEST_F(AudioManagerTest, MusicPlaysFromTheFirstLaunchAndResumesWhereItPaused) {
  AudioManager& manager = AddManager();
  EXPECT_TRUE(_audio.IsMusicAudible());
  manager.ToggleMusic();
  EXPECT_FALSE(_audio.IsMusicAudible());
  // The default of -1 tells a switch stored as off from one that was not stored.
  EXPECT_EQ(Settings::GetInt("Music", -1), 0);
  manager.ToggleMusic();
  EXPECT_TRUE(_audio.IsMusicAudible());
  EXPECT_EQ(Settings::GetInt("Music", -1), 1);
  // A second start would mean that the music began again instead of resuming.
  EXPECT_EQ(_audio.musicStarts, 1);
}

TEST_F(AudioManagerTest, EffectsObeyTheirOwnStoredSwitch) {
  Settings::SetInt("Sound", 0);
  // A stored 2 counts as off: the light pulse below is not recorded, and the later toggle turns
  // vibration on.
  Settings::SetInt("Vibration", 2);
  AudioManager& manager = AddManager();
  AudioManager::PlayOneShot({"click"});
  AudioManager::LightHaptic();
  EXPECT_TRUE(_audio.IsMusicAudible());

  manager.ToggleSound();
  manager.ToggleVibra();
  AudioManager::PlayOneShot({"bump"}, 0.5f);
  AudioManager::HeavyHaptic();
  // The single effect is the bump, since the click came while sound was off.
  ASSERT_EQ(_audio.effects.size(), 1u);
  EXPECT_EQ(_audio.effects[0].volume, 0.5f);
  EXPECT_EQ(Platform::GetHeadlessDevice().vibrations, std::vector{Platform::HEAVY_PULSE});

  AudioManager::Stop();
  AudioManager::AdjustBgVolume(0.25f);
  EXPECT_TRUE(_audio.effects[0].stopped);
  EXPECT_TRUE(_audio.IsMusicAudible()) << "Stopping the effects leaves the music.";
  EXPECT_EQ(_audio.musicVolume, 0.25f);
}

TEST_F(AudioManagerTest, AManagerMadeOnDemandIsSilent) {
  AudioManager::PlayOneShot({"click"});
  AudioManager::Stop();
  AudioManager::AdjustBgVolume(0.5f);
  EXPECT_TRUE(_audio.effects.empty());
}

TEST_F(AudioManagerTest, EveryButtonOfASwitchFollowsIt) {
  AddManager();
  for (const ToggleName name : {ToggleName::Sound, ToggleName::Music, ToggleName::Vibration}) {
    auto& pressed = AddButton(name);
    auto& other = AddButton(name);
    RunFrames();
    EXPECT_TRUE(other._on->IsActiveSelf() && !other._off->IsActiveSelf());
    pressed.OnClick();
    // The other button has to follow at once, as no frame runs after the click.
    EXPECT_TRUE(!other._on->IsActiveSelf() && other._off->IsActiveSelf());
    EXPECT_EQ(Settings::GetInt(pressed.GetObject().Name(), -1), 0);
  }
}

}  // namespace
}  // namespace DUZ::Audio
