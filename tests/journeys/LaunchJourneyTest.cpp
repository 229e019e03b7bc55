/*
 * Launches the game from a stored or an empty data folder and follows it to the home screen or the
 * first level. The tests time the progress bar and the transition overlay, then vary what a launch
 * depends on: the display, the audio, the outside services and the asset files. Such changes go
 * into the options before Launch, mostly through the prepare hook, since a running game would be
 * too late for them. The failure tests expect either an undisturbed way home or a notice on the
 * screen with a matching line in the log.
 */
#include <filesystem>
#include <limits>

#include "data/records/ProgressData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/Catalogue.h"
#include "engine/render/Screen.h"
#include "engine/storage/Settings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "journeys/Journey.h"
#include "platform/desktop/Outage.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/localization/Localization.h"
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

// The bootstrap ends near 4 s, and the bar then rests half a second at 0.2 before it jumps to 0.9 and the
// main scene comes.
constexpr Seconds HOME_EARLIEST = 4.3s;
// The two stages add up to 4.5 s, so the window leaves 0.2 s before that and 0.3 s after it.
constexpr Seconds HOME_LIMIT = 4.8s;

// The helpers look up the Transitioner on each call, so they stay right after a relaunch has
// replaced it.
class LaunchJourney : public Journey {
 protected:
  static float Bar() { return Transitioner::Instance()._progressBar->FillAmount(); }
  static Object& Overlay() { return Transitioner::Instance()._block->GetObject(); }
  static std::string_view LogoClip() {
    return Overlay().Get<TwirlLogo>().logoAnimation->skeleton.CurrentClip();
  }
};

TEST_F(LaunchJourney, TheBarFillsInThreeStagesAndTheHomeScreenComesInTime) {
  Store({.level = 20, .coins = 500});
  Launch();
  _game->Wait(3.5s);
  EXPECT_THAT(State().panels, ElementsAre("Transitioner"));
  // At 3.5 s the bar should stand at 0.16, and the tolerance is narrow enough to tell that from
  // the 0.2 of the next stage.
  EXPECT_NEAR(Bar(), 8 / 50.0f, 0.005f);
  // This brings the time to 4.25 s, within the half second for which the bar rests.
  _game->Wait(750ms);
  EXPECT_NEAR(Bar(), 0.2f, 0.005f);

  _game->Until("HomePanel");
  EXPECT_GT(State().time, HOME_EARLIEST.count());
  EXPECT_LT(State().time, HOME_LIMIT.count());
  AwaitUncovered();
  EXPECT_NEAR(Bar(), 1, 0.02f);
  EXPECT_THAT(State().panels, ElementsAre("HomePanel"));
  EXPECT_EQ(State().level, 20);
  EXPECT_EQ(Owned("CoinToken"), 500);
}

TEST_F(LaunchJourney, ANewPlayerStaysCoveredUntilLevelOne) {
  // Nothing is stored beforehand, so the game finds an empty folder and takes the player for a new
  // one.
  Launch();
  _game->Until("HomePanel");
  // A new player is on level 1, and waits at 0.9 of the bar like everyone else.
  EXPECT_GT(State().time, HOME_EARLIEST.count());
  // The condition is evaluated again and again while the level loads, so the check inside it
  // catches an overlay that goes away too early, even briefly.
  _game->Until(
      [this] {
        EXPECT_TRUE(_game->IsShown("Transitioner"));
        return State().loaded == 1;
      },
      "level 1");
  AwaitUncovered();
  _game->Until("GamePanel");
  EXPECT_FALSE(_game->IsShown("HomePanel"));
}

TEST_F(LaunchJourney, EachLaunchIsCountedAndOnlyItsFirstTransitionPlaysTheLogo) {
  // Stored once, outside the loop: the second launch has to find the first one's count to reach 2.
  Store({.level = 20});
  for (const int session : {1, 2}) {
    Launch();
    _game->Wait(1s);
    EXPECT_EQ(PlayerSave::Get<ProgressData>().sessionCount, session);
    EXPECT_EQ(LogoClip(), "animation");
    // The default of -1 tells a setting that was never written from one that holds 0.
    EXPECT_EQ(Settings::GetInt("isStart", -1), 0);
    EXPECT_EQ(Overlay().Get<Animator>().State(), "FirstIdle");
    AwaitUncovered();

    // Forget lets the transition run on without being awaited, and the frames of the wait below
    // carry it forward.
    Transitioner::Instance().Trigger(false).Forget();
    _game->Wait(1s);
    EXPECT_EQ(LogoClip(), "");
    EXPECT_EQ(Overlay().Get<Animator>().State(), "LaterIdle");
  }
}

TEST_F(LaunchJourney, ATriggerAtAnyMomentOfTheClosingCoversTheScreenAgain) {
  LaunchWith({.level = 20});
  Transitioner& transitioner = Transitioner::Instance();
  // The gaps grow as 0, 1, 2, 4, 7, 11, 17 and 26 frames, so the early part of the closing is
  // tried most densely.
  for (int frames = 0; frames < 30; frames += 1 + frames / 2) {
    transitioner.Release().Forget();
    for (int frame = 0; frame < frames; ++frame) _game->RunFrame();
    transitioner.Trigger(false).Forget();
    _game->Wait(1s);
    ASSERT_TRUE(transitioner.IsCovering()) << frames;
    EXPECT_EQ(Overlay().Get<CanvasGroup>().Alpha(), 1) << frames;
  }
  // After all the interruptions, a release left alone must still uncover the screen.
  transitioner.Release().Forget();
  AwaitUncovered();
}

// The first display is scaled by 0.75 to a width of 1080, and the smaller ones keep their size. Of
// the frame rates, 59.94 becomes 60 but 90.5 becomes 90, so neither cutting off the fraction nor
// rounding halves up would satisfy both. An infinite rate falls back to 60.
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
    // The hook refers to the current case, so it is set anew on each pass, before the launch that
    // runs it.
    _options.prepare = [&] { Screen::SetDevice(each.device); };
    Launch();
    _game->Wait(100ms);
    EXPECT_EQ(Screen::Size(), each.size);
    EXPECT_EQ(Screen::TargetFrameRate(), each.frameRate);
    EXPECT_FALSE(Screen::IsVsyncOn());
    // No save was stored here, so the log switch that Store would set is absent.
    EXPECT_FALSE(Log::IsEnabled());
  }
}

TEST_F(LaunchJourney, TheMusicPlaysOnThroughTheSceneChangeUnlessItIsSwitchedOff) {
  const RecordingAudio* audio = nullptr;
  // The hook runs at each launch and points audio at that run's recorder; a pointer from the run
  // before must not be used.
  _options.prepare = [&] { audio = &RecordingAudio::Install(); };
  LaunchWith({.level = 20});
  EXPECT_TRUE(audio->IsMusicAudible());
  // One start means that the scene change neither stopped the music nor began it again.
  EXPECT_EQ(audio->musicStarts, 1);

  LaunchWith({.level = 20, .settings = {{"Music", 0}}});
  EXPECT_FALSE(audio->IsMusicAudible());
}

TEST_F(LaunchJourney, NoOutageKeepsThePlayerFromPlaying) {
  using namespace Platform;
  // Each entry is SetOutage for one service type, so unrelated services fit into one list. Two
  // kinds of outage and two groups make four launches.
  const std::vector<std::vector<void (*)(Outage)>> groups = {
      {SetOutage<Backend>, SetOutage<Localization>},
      {SetOutage<RemoteConfig>, SetOutage<Analytics>, SetOutage<Attribution>, SetOutage<CostAttribution>,
       SetOutage<Social>, SetOutage<PushMessaging>, SetOutage<NotificationCenter>, SetOutage<Mediation>}};
  for (const Outage outage : {Outage::Failing, Outage::Hanging}) {
    for (const auto& services : groups) {
      _options.prepare = [&] {
        GetHeadlessDevice().isNetworkReachable = false;
        for (const auto setOutage : services) setOutage(outage);
      };
      Store({.level = 20});
      Launch();
      // The limit is the one for a normal launch, so a service that hangs may not hold up the home
      // screen.
      _game->Until("HomePanel", HOME_LIMIT);
      AwaitUncovered();
      PressPlay();
      _game->Wait(21s);
      EXPECT_EQ(State().loaded, 20);
      EXPECT_THAT(TakeFailures(), IsEmpty());
    }
  }
}

TEST_F(LaunchJourney, ADeviceWithoutNotificationsStillComesHome) {
  // Here the service is missing altogether, whereas an outage leaves one in place that fails or
  // hangs.
  _options.prepare = [] { WithdrawPerRun<Platform::NotificationCenter>(); };
  Store({.level = 20});
  Launch();
  _game->Until("HomePanel", HOME_LIMIT);
  AwaitUncovered();
  EXPECT_THAT(TakeFailures(), IsEmpty());
}

TEST_F(LaunchJourney, AMainSceneThatCannotBeLoadedIsShownOnTheScreen) {
  Store({.level = 20});
  Launch();
  // Taken away once the launch has registered it, and before the loader asks for it.
  _game->Wait(1s);
  Catalogue::Remove("MainScene");
  _game->Wait(6s);
  EXPECT_TRUE(Scenes::Active().FindChild(LaunchFailure::NOTICE));
  EXPECT_THAT(TakeFailures(), testing::Contains(testing::HasSubstr("main scene")));
}

TEST_F(LaunchJourney, ABrokenAssetIsShownOnTheScreenAndNamedInTheLog) {
  const TempDir assets;
  // The mistakes are made in a copy, so the real assets stay as they are for other tests.
  std::filesystem::copy(AssetFiles::Locate(), assets.Path(), std::filesystem::copy_options::recursive);
  _options.assetDir = assets.Path();
  // The whole file is spoilt where no text of it is given. The log names the file, or what the row names.
  struct Mistake {
    const char* file;
    std::string_view text = "";
    std::string_view spoilt = "{broken";
    const char* named = nullptr;
  };
  // A row with a text spoils just that part, often leaving valid JSON with wrong contents.
  // Removing one colour pair, for example, leaves 9, and the log has to say so.
  for (const Mistake& mistake : std::initializer_list<Mistake>{
           {"animations/logo.json"},
           {"config/board_colors.json"},
           {"config/board_colors.json", R"("3a3478-171536")", R"("3a3478_171536")",
            R"(config/board_colors.json cannot be read: "3a3478_171536")"},
           {"config/board_colors.json", R"(, "3a3478-171536")", "",
            "config/board_colors.json cannot be read: There are 9"},
           {"config/AdNetworkConfig.json"},
           {"config/boosters.json"},
           {"config/boosters.json", R"("boosterType": "Hint")", R"("boosterType": "Ruler")", "for Hint with"},
           {"config/boosters.json", R"("resourceType": "RulerToken")", R"("resourceType": "HintToken")",
            "for Ruler with"},
           {"config/introductions.json"},
           {"config/introductions.json", "},\n    {", R"(}], "unused": [{)", "introductions has 1"},
           {"tables/Config.json"},
           {"strings/en/launch.json"}}) {
    SCOPED_TRACE(testing::Message() << mistake.file << " " << mistake.text);
    const std::string intact = assets.Read(mistake.file);
    ASSERT_THAT(intact, Not(IsEmpty()));
    const std::size_t at = mistake.text.empty() ? 0 : intact.find(mistake.text);
    // Fails if an asset no longer contains the text that its row wants to spoil, which would
    // otherwise leave nothing to test.
    ASSERT_NE(at, std::string::npos);
    const std::size_t length = mistake.text.empty() ? intact.size() : mistake.text.size();
    // The replacement works on a copy of the string, because the intact text is needed again
    // below.
    assets.Write(mistake.file, std::string(intact).replace(at, length, mistake.spoilt));
    Launch();
    _game->Wait(6s);
    EXPECT_TRUE(Scenes::Active().FindChild(LaunchFailure::NOTICE));
    EXPECT_THAT(TakeFailures(),
                testing::Contains(testing::HasSubstr(mistake.named ? mistake.named : mistake.file)));
    // Restored before the next row, so that a launch meets one mistake at a time and the log
    // cannot name an earlier one.
    assets.Write(mistake.file, intact);
  }
}

}  // namespace
