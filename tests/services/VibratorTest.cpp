/*
 * Checks which vibration is played for a preset, given the device's support and the stored switch.
 * The headless device records the effects, and the fixture loads a small table of presets before
 * each test.
 */
#include "engine/assets/Catalogue.h"
#include "engine/storage/Settings.h"
#include "platform/device/HeadlessDevice.h"
#include "services/vibration/Vibrator.h"
#include "support/EngineTest.h"

namespace Game::Modules::Vibration {
namespace {

using enum VibrationPresetType;
using Effects = std::vector<Platform::HapticEffect>;

class VibratorTest : public EngineTest {
 protected:
  VibratorTest() {
    // Preset 1 has a second row that must be passed over, and the row of preset 2 has no
    // duration_legacy.
    Catalogue::Add<VibrationConfig>(Vibrator::CONFIG_PATH, [] {
      return VibrationConfig::FromJson(R"({"presets":[
          {"preset":1,"power":0.25,"freqency":0.75,"duration":2,"duration_legacy":1},
          {"preset":1,"power":1}, {"preset":2,"power":1,"duration":3}]})");
    });
    Await(Vibrator::Instance().Init());
  }

  Effects Played(VibrationPresetType type) {
    Vibrator::Vibrate(type);
    // Empties the record as it reads it, so each call sees its own effects alone.
    return std::exchange(_device.vibrations, {});
  }

  Platform::HeadlessDevice& _device = Platform::GetHeadlessDevice();
};

TEST_F(VibratorTest, PlaysTheFirstRowInTheFormThatTheDeviceSupports) {
  EXPECT_EQ(Played(Light), (Effects{{0.25f, 0.75f, 2s}}));
  EXPECT_TRUE(Played(Heavy).empty());
  _device.hapticsSupport = Platform::HapticsSupport::Plain;
  // Plain support uses duration_legacy and leaves power and frequency at their defaults.
  EXPECT_EQ(Played(Light), (Effects{{.duration = 1s}}));
  EXPECT_TRUE(Played(Medium).empty());
  _device.hapticsSupport = Platform::HapticsSupport::None;
  EXPECT_TRUE(Played(Light).empty());
}

TEST_F(VibratorTest, TheStoredSwitchTakesEffectAtOnce) {
  // Written straight to the settings, past the Vibrator, so the switch has to be read again on
  // each call.
  Settings::SetInt("Vibration", 0);
  EXPECT_TRUE(Played(Light).empty());
  Settings::SetInt("Vibration", 1);
  EXPECT_EQ(Played(Light).size(), 1u);
  Vibrator::Instance().SetActive(false);
  EXPECT_TRUE(Played(Light).empty());
  Vibrator::Instance().SetActive(true);
  // Switching on plays one effect by itself; Played had emptied the list just before.
  EXPECT_EQ(_device.vibrations.size(), 1u);
}

}  // namespace
}  // namespace Game::Modules::Vibration
