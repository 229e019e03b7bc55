/*
 * Checks which ending a play gets, and when, as lost hearts, time running out, pauses, revives and
 * wins overlap. The fixture notes each ending by name in the order in which it is raised, and the
 * tests compare that list after letting time pass. An ending may be held back by a short wait, by
 * a pause or by another one that stands, and Continue lets a held one through.
 */
#include "engine/core/EnumName.h"
#include "gameplay/BoardTest.h"
#include "gameplay/board/Grid.h"

namespace Game::MainGame::Gameplay {
namespace {

using Enum::LoseReasonType;
using testing::ElementsAre;
using testing::IsEmpty;

// Four arrows in the rows 0 to 3 face a fifth, which is free.
class EndingTest : public BoardTest {
 protected:
  // The subscriptions come before the level starts, so no ending can be missed.
  EndingTest() {
    EventManager::SubscribeTo<LevelCompleteEvent>({}, [this] { _endings.push_back("Won"); });
    EventManager::SubscribeTo<GameOverEvent>(
        {}, [this](auto& event) { _endings.push_back(EnumName(event.loseReason)); });
    Play(LevelText(
        {{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {{0, 2}, {1, 2}}, {{0, 3}, {1, 3}}, {{2, 0}, {2, 3}}}));
  }

  // Takes a new row for each heart, because an arrow that fails again costs nothing.
  void LoseHearts() {
    for (int row = 0; row < 3; ++row) Tap(0, row);
    RunUntil([] { return Hearts() == 0; });
  }

  // As the second-chance screens do it.
  void Continue() {
    Controller().Continue();
    RunFor(500ms);
    // Continue alone does not open the board. The end of the pause does, unless another ending
    // follows.
    EXPECT_FALSE(GestureHandler::CanTap());
    Pause(false);
    RunFor(200ms);
  }

  static void Pause(bool isPause) { EventManager::Raise(GamePauseEvent{.isPause = isPause}); }

  std::vector<std::string> _endings;
};

// The win waits for the tiles' ripple, which grows with the board's diagonal up to a cap.
TEST(GridTest, TheRippleTakesLongerOnALargerBoardUpToItsCap) {
  // The delay is the diagonal / 20 + 0.6 seconds, at most 1.5. For 6 x 8 that is 10 / 20 + 0.6 =
  // 1.1. 12 x 12 gives 1.449, just under the cap, and 13 x 13 would give 1.519.
  const struct {
    Vec2Int size;
    double seconds;
  } cases[] = {
      {{1, 1}, std::sqrt(2.0) / 20 + 0.6},
      {{6, 8}, 10.0 / 20 + 0.6},
      {{12, 12}, std::sqrt(288.0) / 20 + 0.6},
      {{13, 13}, 1.5},
      {{80, 80}, 1.5},
  };
  for (const auto& [size, seconds] : cases) {
    EXPECT_NEAR(Grid::GetDisappearDelay(size).count(), seconds, 1e-5) << size.x << " x " << size.y;
  }
}

TEST_F(EndingTest, ThreeFirstFailuresEndTheGameAndAReviveGoesOn) {
  LoseHearts();
  // The game over comes about half a second after the last heart: not yet at 450 ms, but by 550
  // ms.
  RunFor(450ms);
  EXPECT_THAT(_endings, IsEmpty());
  RunFor(100ms);
  EXPECT_THAT(_endings, ElementsAre("OutOfHeart"));

  Controller().currentHeart.Set(1);
  Continue();
  // This arrow has failed before, so the one heart stays. The arrow in row 3 has not, and takes
  // it.
  Tap(0, 0);
  RunFor(1s);
  EXPECT_EQ(Hearts(), 1);
  Tap(0, 3);
  RunFor(1s);
  EXPECT_THAT(_endings, ElementsAre("OutOfHeart", "OutOfHeart"));
}

TEST_F(EndingTest, ClearingTheBoardDropsAPendingGameOver) {
  LoseHearts();
  // Still within the half second, the board accepts taps. The fifth arrow leaves first and frees
  // the way for the others.
  Tap(2, 0);
  for (int row : {3, 0, 1, 2}) Tap(0, row);
  Controller().DeclareGameOver(LoseReasonType::TimeOut);
  RunFor(3s);
  EXPECT_THAT(_endings, ElementsAre("Won"));
}

TEST_F(EndingTest, AnArrowOnItsWayIntoAHoleStillWins) {
  // Also when the game is paused as it falls in, and both endings wait for the pause to end.
  for (const bool paused : {false, true}) {
    _endings.clear();
    // The arrow points up column 0 towards the hole, so it is still travelling when the time runs
    // out.
    Play(LevelText({{{0, 0}, {0, 1}}}, Hole(0, 7)));
    Tap(0, 0);
    Controller().TimeRanOut();
    Controller().DeclareGameOver(LoseReasonType::TimeOut);
    Pause(paused);
    RunFor(3s);
    if (paused) EXPECT_THAT(_endings, IsEmpty());
    Pause(false);
    RunFor(3s);
    EXPECT_THAT(_endings, ElementsAre("Won")) << paused;
  }
}

TEST_F(EndingTest, TheTimeOutFollowsARevive) {
  const auto& overs = Record<GameOverEvent>();
  Controller().remainingTime = 30;
  LoseHearts();
  // The time runs out while the lost hearts still wait for their ending. That one is raised first,
  // and the time-out is kept for later.
  Controller().TimeRanOut();
  RunFor(1s);
  Controller().DeclareGameOver(LoseReasonType::TimeOut);
  RunFor(1s);
  EXPECT_THAT(_endings, ElementsAre("OutOfHeart"));

  // Hearts are refilled but no time is added, so the time-out is what remains to be raised.
  Controller().currentHeart.Set(3);
  Continue();
  EXPECT_THAT(_endings, ElementsAre("OutOfHeart", "TimeOut"));
  EXPECT_FALSE(GestureHandler::CanTap());
  // Time that has run out is none left, whatever the clock last said.
  ASSERT_EQ(overs.size(), 2u);
  // The clock is set to 30 and not changed by the test, so the difference comes from the reason:
  // lost hearts report the clock, a time-out reports zero.
  EXPECT_EQ(overs[0].timeRemaining, 30);
  EXPECT_EQ(overs[1].timeRemaining, 0);
  Continue();
  EXPECT_EQ(_endings.size(), 2u);
  EXPECT_TRUE(GestureHandler::CanTap());
}

TEST_F(EndingTest, TheLostHeartsFollowAddedTime) {
  LoseHearts();
  Controller().DeclareGameOver(LoseReasonType::TimeOut);
  RunFor(2s);
  EXPECT_THAT(_endings, ElementsAre("TimeOut"));
  // The hearts are not refilled here, so their ending is still due after the time-out has been
  // dealt with.
  Continue();
  EXPECT_THAT(_endings, ElementsAre("TimeOut", "OutOfHeart"));
}

TEST_F(EndingTest, AnEndingWaitsForThePauseToEnd) {
  LoseHearts();
  Pause(true);
  RunFor(2s);
  EXPECT_THAT(_endings, IsEmpty());
  Pause(false);
  // The wait ran out during the pause, so a few frames are enough and no new half second begins.
  RunFrames();
  EXPECT_THAT(_endings, ElementsAre("OutOfHeart"));
}

TEST_F(EndingTest, NothingOutlivesItsPlay) {
  // Two ways to leave a play: failing it to go home, and loading another level over it.
  const std::function<void()> exits[] = {
      [] { EventManager::Raise(LevelFailedEvent{.loseReason = LoseReasonType::Home}); },
      [this] { Await(Controller().LoadLevel(2)); }};
  const std::vector<Cell> arrow{{0, 0}, {0, 1}};
  for (const auto& leave : exits) {
    // Gives the moving arrow a free way, a hole, a portal and a blocker, since each could act on
    // the hearts or the arrow count after the play is over.
    for (const std::string& ahead : {std::string(), Hole(0, 7), Portals({0, 7}, {3, 3}), Blocker(0, 7, 1)}) {
      Play(LevelText({arrow}, ahead));
      Controller().currentHeart.Set(1);
      Tap(0, 0);
      leave();
      // Taken after leaving, because a new level sets its own hearts and arrows. From here on
      // nothing of the old play may change them.
      const auto counts = std::pair(Hearts(), Controller().totalArrows.Get());
      RunFor(3s);
      EXPECT_EQ(std::pair(Hearts(), Controller().totalArrows.Get()), counts) << ahead;
    }
    // The blocker stands right before the arrow's head at (0, 1) and costs the last heart. Leaving
    // then falls into the wait before the game over, which must be dropped.
    Play(LevelText({arrow}, Blocker(0, 2, 1)));
    Controller().currentHeart.Set(1);
    Tap(0, 0);
    RunUntil([] { return Hearts() == 0; });
    leave();
    RunFor(3s);
  }
  EXPECT_THAT(_endings, IsEmpty());
}

}  // namespace
}  // namespace Game::MainGame::Gameplay
