/*
 * Plays the tester options of the debug console against a running game and checks what ends up on
 * screen and in the save. The fixture launches with level 2, 10 coins and the remote switch on,
 * and the later checks count from those numbers. Most tests call the option object directly and
 * then wait for panels; the paste test goes through touches, typed text and buttons, and the
 * console test relaunches with other answers from the services. Waits matter here, because a
 * finish takes effect about a second after it is asked for.
 */
#include "engine/assets/AssetFiles.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "gameplay/GameController.h"
#include "gameplay/colors/BackgroundRenderer.h"
#include "journeys/Journey.h"
#include "platform/desktop/Outage.h"
#include "platform/services/Backend.h"
#include "platform/services/RemoteConfig.h"
#include "shell/debug/CustomDebugOption.h"
#include "shell/debug/LevelPasteField.h"
#include "shell/flow/CommonAction.h"

using namespace Game::MainGame;
using testing::ElementsAre;

namespace {

class DebugJourney : public Journey {
 protected:
  DebugJourney() { LaunchWith({.level = 2, .coins = 10, .config = {{"DebugMode", "true"}}}); }

  void PlayLevel(int level) {
    _debug.SetLevel(level);
    _debug.PlayLevel();
    AwaitLevel(level);
  }

  void AwaitLevel(int level) {
    // Held by reference, so the condition below looks at whatever session the controller has in
    // each check. The null test has to come first, as there may be no session yet.
    const auto& session = Gameplay::GameController::Instance().currentLevelSession;
    _game->Until([&] { return session && session->levelIndex == level; }, "the level");
    AwaitUncovered();
    _game->Until("GamePanel");
    EXPECT_FALSE(_game->IsShown("HomePanel"));
  }

  // Presses and releases finger 0 at the middle of the object, then gives the game 0.1 s to take
  // both events in. The object must already exist in the scene, as the search result is
  // dereferenced at once.
  void TapObject(std::string_view name) {
    const Vec2 point = RectOf(*PerRun<World>().Root().FindDescendant(name)).ScreenCenter();
    Input::QueueTouchDown(0, point);
    Input::QueueTouchUp(0, point);
    _game->Wait(0.1s);
  }

  CustomDebugOption _debug;
};

TEST_F(DebugJourney, WhatATesterSetsIsSaved) {
  _debug.SetLevel(9);
  _debug.PlayLevel();
  // Asked for while the first is on its way, this one is neither played nor saved.
  _debug.SetLevel(4);
  _debug.PlayLevel();
  AwaitLevel(9);
  _debug.SetResourceType(Game::Enum::ResourceType::CoinToken);
  _debug.SetResourceValue(25);
  _debug.GrantReward();
  // A negative theme is kept as it was given: the setting reads back as the text "-3".
  _debug.SetBlockTheme(-3);
  _debug.SetTheme();
  // Level 0 is refused with an exception, and the saved level stays 9.
  _debug.SetLevel(0);
  EXPECT_THROW(_debug.PlayLevel(), std::out_of_range);

  // The checks come after a restart, so they see what was stored. The coins are the 10 from the
  // launch plus the 25 granted.
  Relaunch();
  EXPECT_EQ(State().level, 9);
  EXPECT_EQ(Owned("CoinToken"), 35);
  EXPECT_EQ(Settings::GetString("BlockPatternTheme"), "-3");
}

TEST_F(DebugJourney, EndsALevelEitherWay) {
  PlayLevel(2);
  _debug.TimeOut();
  _game->Until("TimeOutPanel");

  PlayLevel(3);
  _debug.FinishLevel();
  _game->Until("LevelCompletePanel");
  EXPECT_EQ(State().level, 4);
}

TEST_F(DebugJourney, EndsOnlyALevelInPlayAndOnlyOnce) {
  // At home there is no play to end, so both calls must leave the panel and the level as they
  // were.
  _debug.FinishLevel();
  _debug.TimeOut();
  _game->Wait(2s);
  EXPECT_THAT(State().panels, ElementsAre("HomePanel"));
  EXPECT_EQ(State().level, 2);

  PlayLevel(3);
  _debug.TimeOut();
  _game->Until("TimeOutPanel");
  _debug.TimeOut();
  _debug.FinishLevel();
  _game->Wait(2s);
  EXPECT_THAT(State().panels, ElementsAre("TimeOutPanel"));

  PlayLevel(3);
  _debug.FinishLevel();
  _debug.FinishLevel();
  // Half a second falls between the finish and its panel, so this time-out arrives while the win
  // is pending and must lose to it. The level ends at 4, one past 3, which shows that the double
  // finish counted once.
  _game->Wait(0.5s);
  _debug.TimeOut();
  AwaitOnly("LevelCompletePanel");
  _game->Wait(2s);
  EXPECT_THAT(State().panels, ElementsAre("LevelCompletePanel"));
  EXPECT_EQ(State().level, 4);
}

TEST_F(DebugJourney, TimesOutAtOnceEvenWhilePaused) {
  PlayLevel(3);
  _game->Press("GamePanel", "Pause");
  _game->Until("PausePanel");
  _debug.TimeOut();
  _game->Wait(1s);
  EXPECT_TRUE(_game->IsShown("TimeOutPanel"));
}

TEST_F(DebugJourney, LeavesAPlayWhoseTimeHasRunOutToItsEnd) {
  ASSERT_TRUE(CommonAction::PlayLevelJson(R"({"size":{"x":4,"y":3},"timeLimit":2,"arrows":[]})", 3));
  AwaitLevel(3);
  _game->Until([&] { return State().countdown == 0; }, "the time to run out");
  // The time is already at 0, so this finish must not turn the loss into a win.
  _debug.FinishLevel();
  AwaitOnly("TimeOutPanel");
  EXPECT_EQ(State().level, 2);
}

TEST_F(DebugJourney, DropsAFinishWhoseLevelIsLeftWithinTheSecond) {
  PlayLevel(3);
  _debug.FinishLevel();
  // The screen is covered and the level started within the second.
  PlayLevel(5);
  // Outlasts the second that the finish of level 3 would have needed. Had it still landed, its
  // panel would be up or the level would no longer be 5.
  _game->Wait(2s);
  EXPECT_FALSE(_game->IsShown("LevelCompletePanel"));
  EXPECT_EQ(State().level, 5);
}

TEST_F(DebugJourney, HidesTheInterfaceAndBringsItBack) {
  PlayLevel(2);
  // The same call toggles: the first pass hides the panel and the background, the second shows
  // them again.
  for (const bool shown : {false, true}) {
    _debug.HideUI();
    _game->Wait(1s);
    EXPECT_EQ(_game->IsShown("GamePanel"), shown);
    EXPECT_EQ(Scenes::Find<Gameplay::GradientImageBackground>() != nullptr, shown);
  }
  _game->Press("GamePanel", "Pause");
  _game->Until("PausePanel");
}

TEST_F(DebugJourney, PlaysAPastedLevelAndLeavesTheSavedOne) {
  TapObject("Open");
  TapObject("LevelPasteField");
  Input::QueueText(AssetFiles::Read("levels/lv1.json"));
  // The typed text needs a frame to reach the field before the button reads it.
  _game->RunFrame();
  _game->Press("DebugPanel", "PlayLevelJson");
  _game->Press("DebugPanel", "Close");
  AwaitLevel(LevelPasteField::PASTED_LEVEL);
  EXPECT_EQ(State().arrowsLeft, 3);
  EXPECT_EQ(State().level, 2);
}

TEST_F(DebugJourney, TheConsoleFollowsTheRemoteSwitch) {
  for (const bool isOn : {false, true}) {
    WriteServiceFile("remote_config.json", isOn ? R"({"DebugMode": "true"})" : R"({"DebugMode": "false"})");
    Relaunch();
    EXPECT_EQ(PerRun<World>().Root().FindDescendant("DebugConsole") != nullptr, isOn);
  }
  // The switch that the last answer left on the device holds while the servers keep the player waiting.
  _options.prepare = [] {
    // This relies on the loop having ended with the switch on, as that is the answer left on the
    // device.
    Platform::SetOutage<Platform::Backend>(Platform::Outage::Hanging);
    Platform::SetOutage<Platform::RemoteConfig>(Platform::Outage::Hanging);
  };
  Relaunch();
  EXPECT_NE(PerRun<World>().Root().FindDescendant("DebugConsole"), nullptr);
}

}  // namespace
