/*
 * Checks what a device does with links, language, vibration and toasts. The headless device
 * records the links it opens, and InstallDesktopDevice swaps in the real desktop one where its own
 * behaviour is under test.
 */
#include "engine/core/PerRun.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/Toast.h"
#include "platform/device/HeadlessDevice.h"
#include "support/EngineTest.h"
#include "support/ScopedVariable.h"

namespace Platform {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OpensOnlyWebAddresses) {
  // Refused are an empty address, one without a host, other schemes, and addresses with a space, a
  // line break or a further command.
  for (const char* url : {"", "https://", "file:///etc/passwd", "--help", "javascript:alert(1)",
                          " https://a.example", "https://a.example\nrm", "https://a.example; rm x"}) {
    EXPECT_FALSE(GetDevice().OpenLink(url)) << url;
  }
  // The scheme may be in capitals, and the address is passed on unchanged.
  EXPECT_TRUE(GetDevice().OpenLink("HTTPS://a.example/privacy?a=1&b=2"));
  EXPECT_EQ(GetHeadlessDevice().links, std::vector<std::string>{"HTTPS://a.example/privacy?a=1&b=2"});
}

TEST_F(DeviceTest, TheDesktopNamesItsLanguageAndDoesWithoutAMotor) {
  InstallDesktopDevice();
  // Cleared so that LANG alone decides the outcome.
  const ScopedVariable noLanguage("LANGUAGE", std::nullopt);
  for (const auto& [locale, name] :
       {std::pair{"fr_CA.UTF-8", "French"}, {"xx_XX", "Unknown"}, {"C", "Unknown"}}) {
    const ScopedVariable lang("LANG", locale);
    EXPECT_EQ(GetDevice().Language(), name);
  }
  EXPECT_GT(GetDevice().MemoryMegabytes(), 0);
  // There is nothing to observe here: the calls only have to return without a motor.
  GetDevice().Vibrate(LIGHT_PULSE);
  GetDevice().SetHapticsFocus(false);
}

TEST_F(DeviceTest, AToastShowsItsMessageAndGoesAfterTwoSecondsOfRealTime) {
  const Handle<Object> toast = ShowToast("Saved");
  RunFrames();
  EXPECT_EQ(toast->FindInChildren<Text>()->GetText(), "Saved");
  // Looks at 1.9 and at 2.1 seconds, on either side of the two. The handle turns false once the
  // toast is destroyed.
  RunFor(1.9s);
  EXPECT_TRUE(toast);
  RunFor(0.2s);
  EXPECT_FALSE(toast);

  InstallDesktopDevice();
  GetDevice().ShowToast("First");
  GetDevice().ShowToast("Second");
  RunFrames();
  std::vector<std::string> shown;
  for (const Text* text : PerRun<World>().Root().FindAllInChildren<Text>()) shown.push_back(text->GetText());
  // A new toast replaces the one before it instead of stacking up.
  EXPECT_EQ(shown, std::vector<std::string>{"Second"});
}

}  // namespace
}  // namespace Platform
