/*
 * Drives the whole game through taps, presses and waits, then compares the open panels, the shown
 * texts, the saved progress and the recorded events with what the flow from home to play, win,
 * loss and back should leave. StartLevel puts the lane level in place of the shipped one and
 * returns once the board takes taps; from there arrows are tapped by index. The order of taps
 * decides the outcome: 3, 2, 1, 0 clears the lane, while 0, 1, 2 bumps three times and takes the
 * hearts. An event recording has to be opened before the step whose events it counts.
 */
#include "data/records/ProgressData.h"
#include "engine/core/EnumName.h"
#include "gameplay/GameController.h"
#include "journeys/LevelJourney.h"
#include "shell/flow/CommonAction.h"

namespace {

using namespace Game::MainGame;
using namespace Game::MainGame::Gameplay;
using Game::PlayerSave;
using Game::Enum::LoseReasonType;
using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class LevelFlowJourney : public LevelJourney {
 protected:
  // Read from the save, where a replay and a start that fails to load count as plays too.
  static int PlayCount() { return PlayerSave::Get<ProgressData>().playCount; }
};

TEST_F(LevelFlowJourney, AWinIsSavedBeforeItsScreenIsLeft) {
  StartLevel({.level = 2});
  EXPECT_THAT(State().panels, ElementsAre("GamePanel"));
  EXPECT_EQ(TextOf("CurrentLevelView"), "Level 2");
  EXPECT_EQ(TextOf("ArrowCountView"), "0/4");

  // From right to left, since an arrow is blocked by its neighbour on the right. Arrow 0 stays
  // behind as the one that wins.
  for (int index : {3, 2, 1}) TapArrow(index);
  EXPECT_EQ(TextOf("ArrowCountView"), "3/4");
  TapArrow(0);
  AwaitPanel("LevelCompletePanel");
  EXPECT_THAT(State().panels, ElementsAre("LevelCompletePanel"));

  // The win screen is still up, so level 3 can only come from a save made at the moment of the
  // win.
  Relaunch();
  EXPECT_EQ(State().level, 3);
}

TEST_F(LevelFlowJourney, LosingTheHeartsOffersAReviveThatKeepsTheClock) {
  StartLevel({.level = 4, .coins = 300});
  // This first bump starts the clock. With the 400 ms that TapArrow waits, 0.4 + 3 + 0.4 = 3.8 s
  // have run before the third tap, which leaves about 121 s.
  TapArrow(0);
  _game->Wait(3s);
  for (int index : {1, 2}) TapArrow(index);
  _game->Until("RevivePanel");
  const int seconds = State().countdown.value();
  // Of the lane's 125 s, over three have run since the first tap: keeping the clock differs from starting
  // anew.
  ASSERT_LT(seconds, 122);

  // The clock must stand still both while the offer is open and after the revive, until a new tap.
  // If it ran during either wait, the last comparison would fail.
  _game->Wait(5s);
  _game->Press("RevivePanel", "PurchaseRevive");
  _game->Wait(3s);
  EXPECT_EQ(State().countdown, seconds);
}

TEST_F(LevelFlowJourney, TheThirdBumpLeadsToTheReviveScreenAndARefusalToTheLoss) {
  StartLevel({.level = 4});
  LoseAllHearts();
  EXPECT_THAT(State().panels, ElementsAre("RevivePanel"));

  _game->Press("RevivePanel", "Refuse");
  _game->Wait(1s);
  EXPECT_THAT(State().panels, ElementsAre("LevelFailedPanel"));
  // A loss leaves the saved level where it was.
  EXPECT_EQ(State().level, 4);
}

TEST_F(LevelFlowJourney, TimeRunningOutLocksTheScreenAndOffersMoreAfterTheFlash) {
  StartLevel({.level = 4}, LaneLevel(3));
  // Arrow 3 is the free one, so this tap starts the clock without costing a heart, and the three
  // that remain keep the board from being won.
  TapArrow(3);
  _game->Until([&] { return State().countdown == 0; }, "the time to run out");
  const double ranOut = State().time;
  EXPECT_EQ(TextOf("CountDownTimer"), "00:00");
  EXPECT_EQ(State().canTap, false);
  // Pressed during the flash, when the screen is locked. Had it worked, PausePanel would be among
  // the panels at the end.
  _game->Press("GamePanel", "Pause");

  _game->Until("TimeOutPanel");
  EXPECT_NEAR(State().time - ranOut, 1.5, 0.1);
  _game->Wait(500ms);
  EXPECT_THAT(State().panels, ElementsAre("TimeOutPanel"));
}

TEST_F(LevelFlowJourney, ABoardWithNothingToTapRunsOutOfTime) {
  // Without arrows no tap can set the clock going, so it has to run by itself, and an empty board
  // must not count as cleared.
  StartLevel({.level = 4}, R"({"size":{"x":4,"y":3},"timeLimit":3,"arrows":[]})");
  AwaitOnly("TimeOutPanel");
}

TEST_F(LevelFlowJourney, AClearedBoardStopsTheClock) {
  StartLevel({.level = 2}, LaneLevel(3));
  for (int index : {3, 2, 1}) TapArrow(index);
  _game->Until([&] { return State().countdown == 1; }, "the last second");
  // 900 ms here and 150 ms after the tap make 1050 ms, just past the second between two ticks. The
  // last arrow is tapped directly, because TapArrow would wait 400 ms more and let the time run
  // out.
  _game->Wait(900ms);
  _game->Tap({1, 3});
  // The screen fades past the next tick, and its clock must not reach zero on a board that is won.
  _game->Wait(150ms);
  EXPECT_EQ(State().countdown, 1);
  _game->Wait(4s);
  EXPECT_THAT(State().panels, ElementsAre("LevelCompletePanel"));
}

TEST_F(LevelFlowJourney, ReplayAndHomeReportThePlayAsLostAndOpenNoFailureScreen) {
  StartLevel({.level = 4});
  const auto& finishes = Record<GameFinishEvent>();
  // One arrow leaves first, so that four arrows after the replay prove the board was built anew.
  TapArrow(3);
  _game->Press("GamePanel", "Replay");
  AwaitPlay();
  EXPECT_THAT(State().panels, ElementsAre("GamePanel"));
  EXPECT_EQ(State().arrowsLeft, 4);
  EXPECT_EQ(PlayCount(), 2);

  _game->Press("GamePanel", "Home");
  AwaitUncovered();
  EXPECT_THAT(State().panels, ElementsAre("HomePanel"));
  ASSERT_EQ(finishes.size(), 2);
  EXPECT_EQ(finishes[0].loseReason, LoseReasonType::Replay);
  EXPECT_EQ(finishes[1].loseReason, LoseReasonType::Home);
  for (const auto& finish : finishes) {
    // An event that is fired but carries no win is how an abandoned play is reported.
    EXPECT_TRUE(finish.fireEvent && !finish.result);
    EXPECT_EQ(finish.session.levelIndex, 4);
  }
}

TEST_F(LevelFlowJourney, TwoPressesTogetherMakeOneChoice) {
  StartLevel({.level = 20});
  const auto& finishes = Record<GameFinishEvent>();
  // The first finger's button wins: Pause opens its panel and the hint press is dropped.
  PressTogether("GamePanel/Pause", "GamePanel/HintButton");
  _game->Wait(500ms);
  EXPECT_THAT(State().panels, UnorderedElementsAre("GamePanel", "PausePanel"));
  _game->Press("PausePanel", "Close");
  _game->Wait(500ms);

  // Either button alone would end the play. A single finish event and the game screen show that
  // only Replay was taken.
  PressTogether("GamePanel/Replay", "GamePanel/Home");
  AwaitPlay();
  EXPECT_THAT(State().panels, ElementsAre("GamePanel"));
  EXPECT_EQ(finishes.size(), 1);
}

TEST_F(LevelFlowJourney, ANavigationIsIgnoredWithItsEventsWhileAnotherIsUnderWay) {
  StartLevel({.level = 4});
  const auto& loads = Record<LevelLoadedEvent>();
  const auto& finishes = Record<GameFinishEvent>();
  // This call starts the navigation, and the three below come in the same frame, so they are
  // refused and return false.
  EXPECT_TRUE(CommonAction::Play(5));
  EXPECT_FALSE(CommonAction::Play(nullptr));
  EXPECT_FALSE(CommonAction::PlayLevelJson(LaneLevel(), 9));
  EXPECT_FALSE(CommonAction::Abandon(nullptr, LoseReasonType::Home));
  _game->Wait(4s);

  EXPECT_THAT(State().panels, ElementsAre("GamePanel"));
  // Level 5 is on the board while the saved level stays 4: playing a given level does not move the
  // progress.
  EXPECT_EQ(State().loaded, 5);
  EXPECT_EQ(State().level, 4);
  EXPECT_EQ(PlayCount(), 2);
  EXPECT_EQ(loads.size(), 1);
  EXPECT_TRUE(finishes.empty());
}

TEST_F(LevelFlowJourney, HomeOnTheFirstLevelStartsItAgain) {
  // No press on Play is needed, since level 1 starts by itself. Going home therefore leads
  // straight back into it, as a second play.
  LaunchWith({.level = 1});
  AwaitPlay();
  _game->Press("GamePanel", "Home");
  _game->Wait(4s);
  EXPECT_THAT(State().panels, UnorderedElementsAre("GamePanel", "TutorialPanel"));
  EXPECT_EQ(PlayCount(), 2);
}

TEST_F(LevelFlowJourney, ALevelThatCannotBeLoadedLeadsHomeWithAMessage) {
  LaunchWith({.level = 4});
  ReplaceLevel(4, "{ not a level");
  _game->Press("HomePanel", "Play");
  _game->Until("QuickMessagePanel");
  EXPECT_EQ(TextOf("QuickMessagePanel"), "This level could not be loaded");
  _game->Wait(2s);
  EXPECT_THAT(State().panels, ElementsAre("HomePanel"));

  // A failed load must not stick to the level: with a good text in place the same button works.
  ReplaceLevel(4, LaneLevel());
  _game->Press("HomePanel", "Play");
  AwaitPlay();
  EXPECT_EQ(State().arrowsLeft, 4);
}

TEST_F(LevelFlowJourney, AFirstLevelThatCannotBeLoadedIsTriedOnce) {
  Launch();
  // Replaced before the automatic start gets to load it. If home tried again after each failure,
  // the play count would climh past 1 during the five seconds.
  ReplaceLevel(1, "{}");
  _game->Until("QuickMessagePanel");
  _game->Wait(5s);
  EXPECT_THAT(State().panels, ElementsAre("HomePanel"));
  EXPECT_EQ(PlayCount(), 1);

  // Once it has loaded, coming home starts it by itself again.
  ReplaceLevel(1, LaneLevel());
  _game->Press("HomePanel", "Play");
  AwaitPlay();
  _game->Press("GamePanel", "Home");
  _game->Wait(4s);
  EXPECT_THAT(State().panels, Contains("GamePanel"));
  // The failed start, the press on Play and the automatic start after Home make three.
  EXPECT_EQ(PlayCount(), 3);
}

TEST_F(LevelFlowJourney, ATextThatCannotBeLoadedStillLeavesTheFirstLevelToStartByItself) {
  Launch();
  AwaitPlay();
  // The text fails, not level 1, so the automatic start must stay in force when the game falls
  // back to the home screen.
  EXPECT_TRUE(CommonAction::PlayLevelJson("{ not a level", 9));
  _game->Until("QuickMessagePanel");
  _game->Wait(5s);
  EXPECT_THAT(State().panels, Contains("GamePanel"));
  EXPECT_EQ(State().loaded, 1);
}

TEST_F(LevelFlowJourney, TheLevelsNameComesBeforeTheGameScreenAndNotAfterAContinue) {
  LaunchWith({.level = 4, .coins = 300, .config = {{"show_level_name", "true"}}});
  ReplaceLevel(4, LaneLevel());
  _game->Press("HomePanel", "Play");
  _game->Until("LevelNamePanel");
  const double named = State().time;
  EXPECT_EQ(TextOf("LevelNamePanel"), "Level 4: Lane");
  _game->Until("GamePanel");
  EXPECT_NEAR(State().time - named, 2, 0.1);

  AwaitPlay();
  LoseAllHearts();
  _game->Press("RevivePanel", "PurchaseRevive");
  _game->Wait(500ms);
  EXPECT_THAT(State().panels, ElementsAre("GamePanel"));
}

// The game screen waits for the name to go, and must not go on with a play that was left meanwhile.
TEST_F(LevelFlowJourney, LeavingWhileTheLevelsNameIsUpLeavesNothingOfThatPlay) {
  for (const LoseReasonType reason : {LoseReasonType::Home, LoseReasonType::Replay}) {
    SCOPED_TRACE(EnumName(reason));
    LaunchWith({.level = 4, .config = {{"show_level_name", "true"}}});
    _game->Press("HomePanel", "Play");
    _game->Until("LevelNamePanel");
    // Called directly, as the game screen and its buttons are not up yet.
    ASSERT_TRUE(CommonAction::Abandon(nullptr, reason));
    // Longer than the 2 s the name stays, so whatever the abandoned play still had waiting would
    // have run by then.
    _game->Wait(5s);
    EXPECT_THAT(TakeFailures(), testing::IsEmpty());
    EXPECT_THAT(State().panels, ElementsAre(reason == LoseReasonType::Home ? "HomePanel" : "GamePanel"));
  }
}

TEST_F(LevelFlowJourney, TheShippedConfigurationNamesALevelAtItsStart) {
  // No configuration is given here, unlike in the tests above, so the shipped one decides whether
  // the name appears.
  LaunchWith({.level = 10});
  _game->Press("HomePanel", "Play");
  _game->Until("LevelNamePanel");
  const std::string name = GameController::Instance().currentLevelSession->levelData->name;
  EXPECT_THAT(name, testing::Not(testing::IsEmpty()));
  EXPECT_EQ(TextOf("LevelNamePanel"), "Level 10: " + name);
}

TEST_F(LevelFlowJourney, EachLessonOpensOnItsLevel) {
  const std::pair<int, const char*> lessons[] = {{6, "UnlockBoosterPanel"},
                                                 {7, "PinchZoomTutorialPanel"},
                                                 {12, "UnlockBoosterPanel"},
                                                 {15, "NewObjectIntroPanel"},
                                                 {31, "NewObjectIntroPanel"}};
  // The save says the booster gifts are still to be given, otherwise levels 6 and 12 would have
  // nothing to open.
  LaunchWith({.level = 2, .hadBoosterGifts = false});
  _game->Press("HomePanel", "Play");
  AwaitPlay();
  for (const auto& [level, lesson] : lessons) {
    SCOPED_TRACE(level);
    const bool isGift = level == 6 || level == 12;
    CommonAction::SetLevel(level);
    for (const bool isReplay : {false, true}) {
      CommonAction::Play(nullptr);
      // The lessons come once the level's name has gone.
      _game->Until("LevelNamePanel");
      AwaitGone("LevelNamePanel");
      _game->Wait(1s);
      // Only a gift is withheld on a replay. Level 6 gives true and then false, level 7 gives true
      // both times.
      EXPECT_EQ(_game->IsShown(lesson), !(isGift && isReplay));
    }
  }
}

}  // namespace
