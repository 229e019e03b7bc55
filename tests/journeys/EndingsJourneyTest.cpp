/*
 * Plays one small level to each of its ends, by a win, lost hearts, lost time or the pause screen,
 * and checks the panels, payments and reports that follow. Begin starts the level and then the
 * ledger, a list in which ends of plays and coin changes stand in the order they happened, so one
 * comparison shows both what was reported and that it happened once. Buttons are often pressed in
 * pairs or twice, to show that a single choice counts. A config has to be set before Begin, which
 * launches with it.
 */
#include <fmt/core.h>

#include <algorithm>

#include "content/theme/Palette.h"
#include "engine/core/EnumName.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "gameplay/GameController.h"
#include "journeys/LevelJourney.h"
#include "services/debug_console/DebugConsoleInitializer.h"
#include "services/debug_console/DebugPanel.h"
#include "shell/endings/LevelCompletePanel.h"
#include "shell/endings/LevelFailedPanel.h"
#include "shell/endings/RevivePanel.h"
#include "shell/panels/PanelManager.h"
#include "shell/widgets/ObjectStateHandler.h"
#include "support/RecordingAudio.h"

using namespace Game;
using namespace Game::MainGame;
using namespace Game::MainGame::Gameplay;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr int LEVEL = 20;
// Every bump uses up a fresh arrow, so this bounds the bumps of a test. The longest use is five:
// three hearts, then one after each of two advertisements.
constexpr int BLOCKED_ARROWS = 6;

// A row of arrows that all face one free arrow.
std::string FenceLevel(int timeLimit) {
  std::string fence;
  std::string blocked;
  // For x = 2 this adds the node (2,3) to the free arrow and a blocked arrow over (2,0) and (2,1),
  // with the cell (2,2) empty between them. The comma is left out before the first node, while
  // each blocked arrow brings its own, since it follows the free arrow in the list.
  for (int x = 0; x < BLOCKED_ARROWS; ++x) {
    fence += fmt::format(R"({}{{"x":{},"y":3}})", x > 0 ? "," : "", x);
    blocked += fmt::format(R"(,{{"color":2,"nodes":[{{"x":{0},"y":0}},{{"x":{0},"y":1}}]}})", x);
  }
  return fmt::format(R"({{"size":{{"x":6,"y":4}},"timeLimit":{},"arrows":[{{"color":1,"nodes":[{}]}}{}]}})",
                     timeLimit, fence, blocked);
}

bool HasConsole() {
  return PerRun<World>().Root().FindInChildren<DebugConsole::DebugPanel>(Object::Search::All);
}

class EndingJourney : public LevelJourney {
 protected:
  void Begin(int coins, int timeLimit = 100) {
    // The ledger is opened after the level has started, so what the launch itself does stays out
    // of it.
    StartLevel({.level = LEVEL, .coins = coins, .config = _config}, FenceLevel(timeLimit));
    Listen();
    AwaitGameAlone();
  }

  // Until the game screen is the only one, and the board takes taps.
  void AwaitGameAlone() {
    AwaitOnly("GamePanel");
    AwaitPlay();
    _game->Wait(1s);
  }

  void Win() {
    ClearBoard();
    AwaitPanel("LevelCompletePanel");
  }

  // Taps the next blocked arrow along the bottom row, which costs a heart, and waits 0.7 s for the
  // bump to play out. The column goes up with each call, and a new level within the same test does
  // not set it back.
  void Bump() {
    _game->Tap({_bumped++, 0});
    _game->Wait(700ms);
  }

  void LoseEveryHeart() {
    while (State().hearts > 0) Bump();
    AwaitPanel("RevivePanel");
  }

  // The countdown starts with a tap.
  void RunOutOfTime() {
    Bump();
    AwaitPanel("TimeOutPanel");
  }

  void Pause() {
    _game->Press("GamePanel", "Pause");
    AwaitPanel("PausePanel");
  }

  // Closes the advertisement before its end, so it earns no reward. The wait lets the screen
  // beneath become usable again.
  void SkipAdvertisement() {
    AwaitPanel("TestAd");
    _game->Press("TestAd", "Close");
    _game->Wait(2s);
  }

  int Coins() const { return Owned("CoinToken"); }
  static Sprite CoinButtonFace() {
    return Shown("PurchaseRevive").FindDescendant("Face")->Get<Image>().GetSprite();
  }
  // The space after the name makes the whole placement match, not just the beginning of a longer
  // one.
  bool WasRequested(const std::string& placement) const { return Logged("SHOW AD  " + placement + " ") > 0; }

  static std::string ShownReason() {
    const auto& reason = *PanelManager::Instance().GetPanel<LevelFailedPanel>()->_reason;
    // The panel holds one look for each reason and the active one gives the name. One has to be
    // active, as the result is dereferenced without a test for the end.
    return (*std::ranges::find_if(reason.objs, [](const auto& look) { return look->IsActiveSelf(); }))
        ->Name();
  }

  std::map<std::string, std::string> _config;

 private:
  // The ends of plays go into the ledger too.
  void Listen() {
    EventManager::SubscribeTo<GameFinishEvent>({}, [this](const GameFinishEvent& event) {
      // These hold for every end of play that a test sees, so a test may not finish a level other
      // than the first one.
      EXPECT_TRUE(event.fireEvent);
      EXPECT_EQ(event.session.levelIndex, LEVEL);
      // Gives lines such as "won None" or "lost OutOfHeart".
      _ledger.push_back(fmt::format("{} {}", event.result ? "won" : "lost", EnumName(event.loseReason)));
    });
    KeepLedger();
  }

  int _bumped = 0;
};

class WinJourney : public EndingJourney {};
class ReviveJourney : public EndingJourney {};
class TimeOutJourney : public EndingJourney {};
class PauseJourney : public EndingJourney {};

TEST_F(WinJourney, NextPaysOnceAndStartsTheNextLevelAfterTheInterstitial) {
  Begin(0);
  const auto& audio = RecordingAudio::Install();
  Win();
  // Any of three sounds may be played for a win, so the sum is checked.
  EXPECT_EQ(audio.TimesPlayed("win_1") + audio.TimesPlayed("win_2") + audio.TimesPlayed("win_3"), 1);

  PressTogether("LevelCompletePanel/NextLevel", "LevelCompletePanel/Home");
  _game->Press("LevelCompletePanel", "NextLevel");
  EXPECT_THAT(State().buttons, Not(Contains("LevelCompletePanel/OnDoubleRewardButtonClicked")));
  // Payment comes after the press but before the advertisement: still 0 here, and 40 once the
  // advertisement is up over the cleared board.
  EXPECT_EQ(Coins(), 0);

  _game->Until("TestAd");
  EXPECT_TRUE(WasRequested("inter_win_game"));
  EXPECT_EQ(Coins(), 40);
  EXPECT_EQ(audio.TimesPlayed("coins"), 1);
  EXPECT_EQ(State().arrowsLeft, 0);

  AwaitGameAlone();
  EXPECT_EQ(State().loaded, LEVEL + 1);
  EXPECT_THAT(_ledger, ElementsAre("won None", "+40 CoinToken complete_level_no_ads free_to_play"));
}

TEST_F(WinJourney, DoublePaysOnlyForAnAdvertisementWatchedToItsEnd) {
  Begin(0);
  Win();
  _game->Press("LevelCompletePanel", "OnDoubleRewardButtonClicked");
  SkipAdvertisement();
  EXPECT_EQ(Coins(), 0);

  // The button works again after an advertisement cut short. This one is left to run to its end
  // and pays 80, twice the usual 40.
  PressTogether("LevelCompletePanel/OnDoubleRewardButtonClicked", "LevelCompletePanel/NextLevel");
  AwaitGameAlone();
  EXPECT_TRUE(WasRequested("reward_booster_gold_endgame"));
  EXPECT_TRUE(WasRequested("inter_win_game"));
  EXPECT_EQ(Coins(), 80);
  EXPECT_EQ(State().loaded, LEVEL + 1);
  EXPECT_THAT(_ledger, ElementsAre("won None", "+80 CoinToken complete_level_reward_ads rewarded_ads"));
}

TEST_F(WinJourney, HomePaysOnceAndAsksForNoInterstitial) {
  Begin(0);
  Win();
  _game->Press("LevelCompletePanel", "Home");
  _game->Press("LevelCompletePanel", "NextLevel");
  AwaitOnly("HomePanel");
  EXPECT_FALSE(WasRequested("inter_win_game"));
  EXPECT_EQ(Coins(), 40);
  EXPECT_EQ(State().level, LEVEL + 1);
  EXPECT_THAT(_ledger, ElementsAre("won None", "+40 CoinToken complete_level_no_ads free_to_play"));
}

// No button calls these two, but they are there for a screen that wants them.
TEST_F(WinJourney, GoingOnWithoutTheRewardPaysNothingAndPlaysTheNextLevel) {
  Begin(0);
  Win();
  PanelManager::Instance().GetPanel<LevelCompletePanel>()->NextNoReward();
  AwaitGameAlone();
  EXPECT_EQ(State().loaded, LEVEL + 1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(WasRequested("inter_win_game"));
  EXPECT_THAT(_ledger, ElementsAre("won None"));
}

TEST_F(ReviveJourney, AContinueWithNothingPaidOnlyClosesTheScreen) {
  Begin(300);
  LoseEveryHeart();
  // Called directly, with neither coins nor an advertisement behind it. The screen goes, but there
  // are no new hearts and no loss is reported.
  PanelManager::Instance().GetPanel<RevivePanel>()->Continue();
  _game->Wait(1s);
  EXPECT_THAT(State().panels, Not(Contains("RevivePanel")));
  EXPECT_EQ(State().hearts, 0);
  EXPECT_EQ(Coins(), 300);
  EXPECT_THAT(_ledger, IsEmpty());
}

TEST_F(ReviveJourney, CoinsBuyThreeHeartsOnceAndTheClockWaitsWhereItStopped) {
  Begin(700);
  Bump();
  _game->Wait(5s);
  Bump();
  // Two hearts are gone by now, so LoseEveryHeart takes one more bump. That bump lasts 0.7 s,
  // which is why the later comparison allows a difference of 1, while neither the 10 s behind the
  // offer nor the 5 s after it may count.
  const int before = *State().countdown;
  LoseEveryHeart();
  _game->Wait(10s);
  EXPECT_EQ(TextOf("PurchaseRevive"), "+3 <sprite=1>");
  EXPECT_EQ(CoinButtonFace(), theme::Art("button", theme::GREEN));
  EXPECT_EQ(TextOf("WatchAdsAndContinue"), "+1 <sprite=1> free");

  // Three presses in all, and one purchase: 700 less 300 leaves 400, with a single line in the
  // ledger.
  PressTogether("RevivePanel/PurchaseRevive", "RevivePanel/Refuse");
  _game->Press("RevivePanel", "PurchaseRevive");
  // The board stays locked for half a second, while the screen fades.
  _game->Wait(350ms);
  EXPECT_EQ(State().canTap, false);
  _game->Wait(200ms);
  EXPECT_EQ(State().canTap, true);

  _game->Wait(5s);
  EXPECT_THAT(State().panels, ElementsAre("GamePanel"));
  EXPECT_NEAR(*State().countdown, before, 1);
  EXPECT_EQ(State().hearts, 3);
  EXPECT_EQ(Coins(), 400);
  EXPECT_THAT(_ledger, ElementsAre("-300 CoinToken revive_coin_live"));
  // A win shows that the bought hearts left a board that can be played to its end.
  Win();
}

TEST_F(ReviveJourney, AnAdvertisementGivesOneHeartUntilThePlaysCapIsReached) {
  // One coin short of the price of 300, so the coin button is grey and pressing it must change
  // nothing.
  Begin(299);
  LoseEveryHeart();
  EXPECT_EQ(CoinButtonFace(), theme::Art("button", theme::GREY));
  _game->Press("RevivePanel", "PurchaseRevive");
  _game->Press("RevivePanel", "WatchAdsAndContinue");
  SkipAdvertisement();
  EXPECT_EQ(State().hearts, 0);

  // The advertisement skipped above does not count towards the cap, so two more can still be
  // watched, each for one heart. After the second the button is gone.
  for (int watched = 0; watched < 2; ++watched) {
    _game->Press("RevivePanel", "WatchAdsAndContinue");
    AwaitGameAlone();
    EXPECT_EQ(State().hearts, 1);
    LoseEveryHeart();
  }
  EXPECT_TRUE(WasRequested("reward_revive_live"));
  EXPECT_THAT(State().buttons, Not(Contains("RevivePanel/WatchAdsAndContinue")));
  EXPECT_EQ(Coins(), 299);
  EXPECT_THAT(_ledger, IsEmpty());
}

TEST_F(ReviveJourney, RestartReportsTheLossAndLeavesOnlyAFreshLevel) {
  Begin(300);
  LoseEveryHeart();
  PressTogether("RevivePanel/Restart", "RevivePanel/PurchaseRevive");
  AwaitGameAlone();
  EXPECT_EQ(State().hearts, 3);
  // No coin line follows the loss, so the purchase pressed together with the restart was not
  // carried out.
  EXPECT_THAT(_ledger, ElementsAre("lost OutOfHeart"));
}

TEST_F(ReviveJourney, RefusingFailsTheLevelWhichCanBeReplayed) {
  Begin(300);
  LoseEveryHeart();
  PressTogether("RevivePanel/Refuse", "RevivePanel/PurchaseRevive");
  AwaitPanel("LevelFailedPanel");
  EXPECT_EQ(ShownReason(), "OutOfHeart");

  PressTogether("LevelFailedPanel/Replay", "LevelFailedPanel/Home");
  AwaitGameAlone();
  EXPECT_EQ(State().hearts, 3);
  EXPECT_EQ(State().level, LEVEL);
  EXPECT_THAT(_ledger, ElementsAre("lost OutOfHeart"));
}

TEST_F(ReviveJourney, APauseRightAfterTheContinueHolds) {
  Begin(300);
  LoseEveryHeart();
  _game->Press("RevivePanel", "PurchaseRevive");
  _game->Until([this] { return !_game->IsShown("RevivePanel"); }, "the offer to go");
  // The half-second lock after the purchase is still on. When it ends, it must not open the board
  // beneath the pause screen, and the one-second wait below outlasts it.
  ASSERT_EQ(State().canTap, false);
  Pause();
  _game->Wait(1s);
  EXPECT_EQ(State().canTap, false);

  _game->Press("PausePanel", "Close");
  AwaitGameAlone();
}

TEST_F(TimeOutJourney, CoinsBuyANewCountdownThatWaitsForATap) {
  Begin(600, 2);
  RunOutOfTime();
  EXPECT_EQ(TextOf("PurchaseRevive"), "+45 sec");
  EXPECT_EQ(TextOf("WatchAdsToRevive"), "+15 sec free");
  PressTogether("TimeOutPanel/PurchaseRevive", "TimeOutPanel/WatchAdsToRevive");
  _game->Press("TimeOutPanel", "PurchaseRevive");
  AwaitGameAlone();
  // The new countdown stands at 45 through these three seconds, as no tap has started it.
  _game->Wait(3s);
  EXPECT_EQ(State().countdown, 45);
  // The bump that started the first countdown cost a heart, and buying time does not give it back.
  EXPECT_EQ(State().hearts, 2);
  EXPECT_THAT(_ledger, ElementsAre("-300 CoinToken revive_coin_time"));

  Bump();
  _game->Wait(1s);
  EXPECT_LT(State().countdown, 45);
}

TEST_F(TimeOutJourney, AnAdvertisementGivesFifteenSecondsUntilThePlaysCapIsReached) {
  Begin(299, 2);
  RunOutOfTime();
  EXPECT_EQ(CoinButtonFace(), theme::Art("button", theme::GREY));
  _game->Press("TimeOutPanel", "PurchaseRevive");
  _game->Press("TimeOutPanel", "WatchAdsToRevive");
  SkipAdvertisement();

  for (int watched = 0; watched < 2; ++watched) {
    _game->Press("TimeOutPanel", "WatchAdsToRevive");
    AwaitGameAlone();
    EXPECT_EQ(State().countdown, 15);
    // This tap starts the fifteen seconds, which then run out.
    _game->Tap({0, 0});
    AwaitPanel("TimeOutPanel");
  }
  EXPECT_TRUE(WasRequested("reward_revive_time"));
  EXPECT_THAT(State().buttons, Not(Contains("TimeOutPanel/WatchAdsToRevive")));
  EXPECT_EQ(Coins(), 299);
}

TEST_F(TimeOutJourney, RetryReportsNothingAndRefusingFailsTheLevel) {
  Begin(0, 2);
  RunOutOfTime();
  PressTogether("TimeOutPanel/Retry", "TimeOutPanel/Refuse");
  AwaitGameAlone();
  // Back at the full limit of 2, with nothing in the ledger: a retry from this screen is not
  // reported as a loss, unlike a restart from the revive screen.
  EXPECT_EQ(State().countdown, 2);
  EXPECT_THAT(_ledger, IsEmpty());

  RunOutOfTime();
  _game->Press("TimeOutPanel", "Refuse");
  AwaitPanel("LevelFailedPanel");
  EXPECT_EQ(ShownReason(), "TimeOut");
  _game->Press("LevelFailedPanel", "Home");
  AwaitOnly("HomePanel");
  EXPECT_THAT(_ledger, ElementsAre("lost TimeOut"));
}

TEST_F(TimeOutJourney, LosingTheLastHeartInTheLastSecondAsksForBothInTurn) {
  Begin(600, 5);
  Bump();
  Bump();
  _game->Until([this] { return State().countdown == 1; }, "the last second");
  // With one heart left, the bump is timed to fall at the very end of the countdown, so that the
  // last heart and the time go almost together.
  _game->Wait(800ms);
  Bump();

  for (int paid = 0; paid < 2; ++paid) {
    _game->Wait(3s);
    const auto panels = State().panels;
    // Either screen may come first, so the test pays on whichever is up. The 600 coins cover both
    // purchases at 300 each.
    ASSERT_THAT(panels, ElementsAre(testing::AnyOf("RevivePanel", "TimeOutPanel")));
    _game->Press(panels.front(), "PurchaseRevive");
  }
  AwaitGameAlone();
  EXPECT_EQ(State().hearts, 3);
  EXPECT_EQ(State().countdown, 45);
}

TEST_F(PauseJourney, TheClockAndTheBoardWaitBehindOnePauseScreen) {
  Begin(0);
  Bump();
  // Pause presses the same button again, and the list of panels below must still hold a single
  // pause screen.
  _game->Press("GamePanel", "Pause");
  Pause();
  EXPECT_THAT(State().panels, ElementsAre("GamePanel", "PausePanel"));
  EXPECT_THAT(State().buttons, Not(Contains("PausePanel/InitDebugConsole")));
  const auto countdown = State().countdown;
  _game->Wait(5s);
  EXPECT_EQ(State().countdown, countdown);
  EXPECT_EQ(State().canTap, false);

  PressTogether("PausePanel/Close", "PausePanel/Home");
  AwaitGameAlone();
  // The countdown goes on by itself after the pause, without a new tap.
  EXPECT_LT(State().countdown, countdown);
  EXPECT_THAT(_ledger, IsEmpty());
}

TEST_F(PauseJourney, AGameOverInTheFrameOfThePressWaitsForThePauseToEnd) {
  Begin(0);
  _game->Press("GamePanel", "Pause");
  // Declared before a frame has run since the press, so the pause and the end of the game meet in
  // one frame. The pause screen comes first, and the time-out screen follows once it is closed.
  GameController::Instance().DeclareGameOver(Enum::LoseReasonType::TimeOut);
  AwaitPanel("PausePanel");
  EXPECT_THAT(State().panels, ElementsAre("GamePanel", "PausePanel"));

  _game->Press("PausePanel", "Close");
  AwaitOnly("TimeOutPanel");
}

TEST_F(PauseJourney, ReplayAndHomeEachReportOneLossAndShowNoFailure) {
  Begin(0);
  // Watches every panel shown from here on, so even a failure screen that is up for a moment would
  // be caught.
  PanelManager::OnPanelShownEvent().Subscribe(
      {}, [](Panel& panel) { EXPECT_NE(panel.GetObject().Name(), "LevelFailedPanel"); });
  Bump();
  Pause();
  PressTogether("PausePanel/Replay", "PausePanel/Home");
  AwaitGameAlone();
  EXPECT_EQ(State().hearts, 3);

  Pause();
  PressTogether("PausePanel/Home", "PausePanel/Replay");
  AwaitOnly("HomePanel");
  EXPECT_THAT(_ledger, ElementsAre("lost Replay", "lost Home"));
}

TEST_F(PauseJourney, TestersCanBringTheConsoleBack) {
  // Set before Begin, because the launch takes the config from here. The console is then removed
  // by hand, to give the button something to bring back.
  _config = {{"DebugMode", "true"}};
  Begin(0);
  DebugConsole::DebugConsoleInitializer::Destroy();
  Pause();
  ASSERT_FALSE(HasConsole());
  _game->Press("PausePanel", "InitDebugConsole");
  EXPECT_TRUE(HasConsole());
}

}  // namespace
