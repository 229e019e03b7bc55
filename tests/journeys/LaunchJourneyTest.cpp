#include <filesystem>
#include <limits>

#include "data/records/ProgressData.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/assets/AssetFiles.h"
#include "engine/render/Screen.h"
#include "engine/storage/Settings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "journeys/Journey.h"
#include "platform/desktop/Outage.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/Backend.h"
#include "platform/services/CostAttribution.h"
#include "platform/services/Mediation.h"
#include "platform/services/NotificationCenter.h"
#include "platform/services/PushMessaging.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Social.h"
#include "services/transition/Transitioner.h"
#include "shell/bootstrap/LaunchFailure.h"
#include "shell/bootstrap/TwirlLogo.h"
#include "support/RecordingAudio.h"

namespace {

using namespace Game;
using namespace Game::MainGame;
using Modules::Transition::Transitioner;
using Platform::Outage;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class LaunchJourney : public Journey {
 protected:
  static float Bar() { return Transitioner::Instance()._progressBar->FillAmount(); }
  static Object& Overlay() { return Transitioner::Instance()._block->GetObject(); }
  static std::string_view LogoClip() {
    return Overlay().Get<TwirlLogo>().logoAnimation->skeleton.CurrentClip();
  }
};

TEST_F(LaunchJourney, EachLaunchIsCountedAndOnlyItsFirstTransitionPlaysTheLogo) {
  Store({.level = 20});
  for (const int session : {1, 2}) {
    Launch();
    _game->Wait(1s);
    EXPECT_EQ(PlayerSave::Get<ProgressData>().sessionCount, session);
    EXPECT_EQ(LogoClip(), "animation");
    EXPECT_EQ(Settings::GetInt("isStart", -1), 0);
    AwaitUncovered();

    Transitioner::Instance().Trigger(false).Forget();
    _game->Wait(1s);
    EXPECT_EQ(LogoClip(), "");
  }
}

TEST_F(LaunchJourney, ATriggerAtAnyMomentOfTheClosingCoversTheScreenAgain) {
  LaunchWith({.level = 20});
  Transitioner& transitioner = Transitioner::Instance();
  for (int frames = 0; frames < 30; frames += 1 + frames / 2) {
    transitioner.Release().Forget();
    for (int frame = 0; frame < frames; ++frame) _game->RunFrame();
    transitioner.Trigger(false).Forget();
    _game->Wait(1s);
    ASSERT_TRUE(transitioner.IsCovering()) << frames;
    EXPECT_EQ(Overlay().Get<CanvasGroup>().Alpha(), 1) << frames;
  }
  transitioner.Release().Forget();
  AwaitUncovered();
}

TEST_F(LaunchJourney, TheResolutionIsCappedAndTheFrameRateFollowsTheDisplay) {
  const struct {
    Screen::Device device;
    Vec2Int size;
    int frameRate;
  } cases[] = {{{{1440, 3120}, 144}, {1080, 2340}, 144},
               {{{720, 1600}, 59.94f}, {720, 1600}, 60},
               {{{720, 1600}, 90.5f}, {720, 1600}, 90},
               {{{720, 1600}, std::numeric_limits<float>::infinity()}, {720, 1600}, 60}};
  for (const auto& each : cases) {
    _options.prepare = [&] { Screen::SetDevice(each.device); };
    Launch();
    _game->Wait(100ms);
    EXPECT_EQ(Screen::Size(), each.size);
    EXPECT_EQ(Screen::TargetFrameRate(), each.frameRate);
    EXPECT_FALSE(Screen::IsVsyncOn());
    EXPECT_FALSE(Log::IsEnabled());
  }
}

TEST_F(LaunchJourney, TheMusicPlaysOnThroughTheSceneChangeUnlessItIsSwitchedOff) {
  const RecordingAudio* audio = nullptr;
  _options.prepare = [&] { audio = &RecordingAudio::Install(); };
  LaunchWith({.level = 20});
  EXPECT_TRUE(audio->IsMusicAudible());
  EXPECT_EQ(audio->musicStarts, 1);

  LaunchWith({.level = 20, .settings = {{"Music", 0}}});
  EXPECT_FALSE(audio->IsMusicAudible());
}

TEST_F(LaunchJourney, ABrokenAssetIsShownOnTheScreenAndNamedInTheLog) {
  const TempDir assets;
  std::filesystem::copy(AssetFiles::Locate(), assets.Path(), std::filesystem::copy_options::recursive);
  _options.assetDir = assets.Path();
  for (const char* file : {"animations/logo.json", "config/board_colors.json", "config/AdNetworkConfig.json",
                           "tables/Config.json", "strings/en/launch.json"}) {
    SCOPED_TRACE(file);
    const std::string sound = assets.Read(file);
    ASSERT_THAT(sound, Not(IsEmpty()));
    assets.Write(file, "{broken");
    Launch();
    _game->Wait(6s);
    EXPECT_TRUE(Scenes::Active().FindChild(LaunchFailure::NOTICE));
    EXPECT_THAT(TakeFailures(), testing::Contains(testing::HasSubstr(file)));
    assets.Write(file, sound);
  }
}

}  // namespace
