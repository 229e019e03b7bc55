/*
 * Plays the game to one screen after another and takes a labelled picture of each. The routines
 * share one Shoot, whose Driver does the pressing and waiting, and most begin by launching, going
 * home or starting a level, so they do not depend on where the last one stopped. ShootWin is the
 * exception: it needs a level already in play. ShootScreens, ShootLevels and ShootCover are the
 * three sets that a caller can ask for.
 */
#include "sheets/Screens.h"

#include <fmt/core.h>

#include "ads_analytics/advertisement/AdBreakPanel.h"
#include "data/config/ConfigValueManager.h"
#include "engine/assets/Catalogue.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "platform/localization/Localization.h"
#include "playtest/Bot.h"
#include "services/debug_console/DebugConsoleInitializer.h"
#include "services/transition/DownloadProgressPanel.h"
#include "services/transition/WaitingPanel.h"
#include "shell/bootstrap/LaunchFailure.h"
#include "shell/debug/CustomDebugOption.h"
#include "shell/home/InternetPanel.h"
#include "shell/home/QuickMessagePanel.h"
#include "shell/panels/Key.h"
#include "shell/panels/OpenPanel.h"
#include "shell/rewards/RewardHandler.h"
#include "shell/rewards/RewardPanel.h"

namespace Sheets {
namespace {

using namespace Game;
using namespace Game::MainGame;
using namespace Game::Modules::Transition;

constexpr int MID_GAME = 39;
constexpr int REVIEW_LEVEL = 4;
constexpr int TOO_POOR_TO_GO_ON = 10;
// An outline, and so a level with a name.
constexpr int NAMED_LEVEL = 25;

// Gives the game 700 ms after the press, so that a panel has time to open or close before the next
// step. Where a step does its own waiting, the routines use the Driver's Press directly.
void Press(Shoot& shoot, const std::string& panel, const std::string& button) {
  shoot.Game().Press(panel, button);
  shoot.Game().Wait(700ms);
}

void ShootHome(Shoot& shoot) {
  shoot.Launch(MID_GAME);
  // Long enough to be well into the launch, but taken before GoHome moves on from it.
  shoot.Game().Wait(2200ms);
  shoot.Take("Loading");
  shoot.GoHome(MID_GAME);
  shoot.Take("Home");
  Press(shoot, "HomePanel", "Setting");
  shoot.Take("Settings");
  // The settings must be closed first, because a touch goes to whatever covers the place.
  Press(shoot, "SettingPanel", "Close");
  Press(shoot, "HomePanel", "OnButtonNavHomeClicked0");
  shoot.Take("Locked page");
}

void ShootLessons(Shoot& shoot) {
  shoot.Play(1);
  shoot.Take("First lesson");
  shoot.Play(6);
  shoot.Take("Booster gift");
  shoot.Game().Press("UnlockBoosterPanel", "Claim");
  shoot.Take("Booster lesson", "TutorialPanel");
  shoot.GoHome(7);
  shoot.Game().Press("HomePanel", "Play");
  // This lesson is reached through the home screen's Play button, so the routine waits for its
  // panel by name, then gives it two more seconds to get going.
  shoot.Game().Until("PinchZoomTutorialPanel");
  shoot.Game().Wait(2s);
  shoot.Take("Zoom lesson");
  shoot.Play(15);
  shoot.Take("New: blocker");
  shoot.Play(31);
  shoot.Take("New: hole and portal");
}

void ShootPlay(Shoot& shoot) {
  shoot.Play(MID_GAME);
  Press(shoot, "GamePanel", "Pause");
  shoot.Take("Pause");
  Press(shoot, "PausePanel", "Close");
  Press(shoot, "GamePanel", "RulerBoosterButton");
  shoot.Take("Booster offer");
  shoot.Game().Press("PurchaseBoosterPanel", "OnAdsButtonClicked");
  shoot.Take("Test advertisement", "TestAd");
  // Lets the advertisement run out. While it covers the screen it would get the next touch in
  // place of the booster button.
  shoot.Game().Wait(5s);
  Press(shoot, "GamePanel", "RulerBoosterButton");
  shoot.Take("Ruler");
  // Starts the level afresh, so that the ruler is not left over in the picture of the hint.
  shoot.Play(MID_GAME);
  Press(shoot, "GamePanel", "HintButton");
  shoot.Take("Hint");
}

void ShootLosses(Shoot& shoot) {
  shoot.Play(MID_GAME);
  // Three bumps use up the hearts, which brings up the offer to revive.
  shoot.BumpArrows(3);
  shoot.Take("Out of hearts", "RevivePanel");
  shoot.Game().Press("RevivePanel", "Refuse");
  shoot.Take("Failed: hearts", "LevelFailedPanel");
  shoot.Play(TOO_POOR_TO_GO_ON);
  shoot.FreeArrows(1);
  // Stops a second short of the end: with 90 s on the clock it waits 89. The countdown must exist
  // here, since value() throws on none.
  shoot.Game().Wait(Seconds(shoot.Game().State().countdown.value() - 1));
  shoot.Take("Out of time", "TimeOutPanel");
  shoot.Game().Press("TimeOutPanel", "Refuse");
  shoot.Take("Failed: time", "LevelFailedPanel");
}

// Wins the level in play, from whatever state its board is in. ShootCover relies on this to go on
// with a board that has already lost an arrow.
void ShootWin(Shoot& shoot) {
  Playtest::Bot(shoot.Game()).ClearBoard();
  shoot.Take("Level complete", "LevelCompletePanel");
}

void ShootWins(Shoot& shoot) {
  shoot.Play(MID_GAME);
  ShootWin(shoot);
  shoot.Game().Press("LevelCompletePanel", "NextLevel");
  // Short enough to catch the coins on their way.
  shoot.Game().Wait(900ms);
  shoot.Take("Flying coins");
  shoot.Play(REVIEW_LEVEL);
  Playtest::Bot(shoot.Game()).ClearBoard();
  shoot.Take("Review", "ReviewPanel");
}

// Something that no ordinary play opens.
struct Rarity {
  const char* label;
  // A plain function pointer, so the lambdas in the table can capture nothing and the table can be
  // constexpr.
  void (*open)();
  // How long the screen gets before its picture. An entry without a value of its own gets 800 ms.
  Seconds wait = 800ms;
};

constexpr Rarity RARITIES[] = {
    {"Rewards",
     [] {
       const RewardList rewards = RewardHandler::GetRewards("CoinToken,200,None,Bonus;HintToken,2").value();
       OpenPanel<RewardPanel>(Key::REWARD_PANEL, &RewardPanel::SetUp, rewards);
     }},
    {"No connection",
     [] {
       OpenPanel<InternetPanel>(Key::INTERNET_PANEL, &InternetPanel::SetUp, /*canClose=*/true,
                                /*closeWhenConnected=*/false);
     }},
    {"Short message",
     [] {
       OpenPanel<QuickMessagePanel>("QuickMessagePanel", &QuickMessagePanel::SetUp,
                                    Platform::Localize("game.load_failed"));
     }},
    {"Waiting", [] { WaitingPanel::ShowAsync(0.85f, 500ms).Forget(); }},
    {"Download",
     [] {
       DownloadProgressPanel::Create([](DownloadProgressPanel& panel) {
         panel.Active();
         panel.SetProgress(0.6f);
       });
     }},
    {"Ad break", [] { AdBreakPanel::Create("Your next puzzle is right behind it.").Forget(); }},
    {"Plain loading scene", [] { Scenes::Load("LoadingScene"); }, 300ms},
    {"Launch failure", [] { Catalogue::Instantiate(LaunchFailure::NOTICE, Scenes::Active()); }},
};

void ShootRarities(Shoot& shoot) {
  for (const Rarity& rarity : RARITIES) {
    // Going home before each entry keeps what the last one opened out of the next picture.
    shoot.GoHome(MID_GAME);
    rarity.open();
    shoot.Game().Wait(rarity.wait);
    shoot.Take(rarity.label);
  }
}

void ShootLevelName(Shoot& shoot) {
  shoot.GoHome(NAMED_LEVEL);
  // Set before Play is pressed, so that the level's start finds the name switched on.
  ConfigValueManager::Instance().ConfigDictionary().SetValue("show_level_name", "true", false);
  shoot.Game().Press("HomePanel", "Play");
  shoot.Take("Level name", "LevelNamePanel");
}

void ShootConsole(Shoot& shoot) {
  shoot.GoHome(MID_GAME);
  DebugConsole::DebugConsoleInitializer::Init(std::make_unique<CustomDebugOption>());
  shoot.Game().Wait(500ms);
  // Emits the click directly instead of sending a touch, so it does not matter what lies over the
  // button.
  PerRun<World>().Root().FindDescendant("Open")->Get<Button>().onClick.Emit();
  shoot.Game().Wait(500ms);
  shoot.Take("Debug console");
}

}  // namespace

// ShootHome goes first because it launches the game and needs the loading screen. The console goes
// last, as nothing in these routines takes it down again.
void ShootScreens(Shoot& shoot) {
  ShootHome(shoot);
  ShootLessons(shoot);
  ShootPlay(shoot);
  ShootLosses(shoot);
  ShootWins(shoot);
  ShootLevelName(shoot);
  ShootRarities(shoot);
  ShootConsole(shoot);
}

void ShootLevels(Shoot& shoot) {
  // A spread of levels from 3 to 195, each pictured as it starts.
  for (int level : {3, 10, 14, 20, 25, 30, 34, 39, 44, 50, 65, 74, 85, 99, 104, 120, 140, 159, 179, 195}) {
    shoot.Play(level);
    shoot.Take(fmt::format("Level {}", level));
  }
}

void ShootCover(Shoot& shoot) {
  shoot.GoHome(MID_GAME);
  shoot.Take("Home");
  shoot.Play(MID_GAME);
  // Takes one arrow off, so that the picture shows a level under way. ShootWin then clears the
  // rest of the same board.
  shoot.FreeArrows(1);
  shoot.Take("Play");
  ShootWin(shoot);
}

}  // namespace Sheets
