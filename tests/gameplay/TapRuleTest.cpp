/*
 * Checks the rules for tapping an arrow by building small boards as text, tapping cells and
 * letting game time run. Play loads a level, Tap hits a cell, RunFor or RunUntil advances frames,
 * and the expectations then read the arrows left, the hearts, the raised events or what is drawn.
 * Lists returned by Record are held by reference and keep growing while the test runs, so they are
 * taken before the taps they watch. The TEST_P cases run in both arrow views, while the TEST_F
 * cases at the end depend on one view or on none.
 */
#include "foundation/audio/AudioManager.h"
#include "gameplay/BoardTest.h"
#include "gameplay/Common.h"
#include "gameplay/board/Utility.h"
#include "gameplay/pieces/WayBlocker.h"
#include "gameplay/tracers/TracerMode.h"
#include "gameplay/views/ArrowLineRenderer.h"
#include "gameplay/views/SnakeHeadPart.h"
#include "support/RecordingAudio.h"

namespace Game::MainGame::Gameplay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The first turns a corner and faces right along row 1; the second stands across that row.
const std::vector<Cell> RUNNER{{0, 3}, {0, 2}, {0, 1}, {1, 1}};
// Cells run from tail to head, so this one faces up column 5, away from row 1. Its middle cell
// stands in the runner's way, yet it can itself leave at any time on a board that has nothing
// above it.
const std::vector<Cell> WALL{{5, 0}, {5, 1}, {5, 2}};
const std::vector<Cell> FREE{{2, 6}, {2, 7}};

// Adds two ways to read the whole board at once: whether any drawn point is inside the camera's
// view, and which arrows show a tracer, listed by index in the order in which All finds them.
class TapRuleTest : public EitherViewTest {
 protected:
  static bool IsAnythingInView() {
    const Rect view = Camera::Main()->VisibleArea();
    return std::ranges::any_of(DrawnPoints(Controller()._board->GetObject()),
                               [&](Vec2 point) { return view.Contains(point); });
  }

  static std::vector<int> Tracers() {
    std::vector<int> indices;
    for (const Arrow* arrow : All<Arrow>()) {
      if (arrow->IsShowingTracer()) indices.push_back(arrow->index);
    }
    return indices;
  }
};
INSTANTIATE_FOR_BOTH_VIEWS(TapRuleTest);

// What lies nearest in the lane decides the tap. With the hole at (4, 1) the runner falls in
// before it reaches the wall at x = 5, but an arrow standing at (3, 1) is met before that same
// hole. Portals carry the search on from the exit in the same direction: leaving (3, 5) the row is
// free, leaving (3, 2) the wall's cell (5, 2) is hit. An arrow's own body does not stop it,
// neither directly ahead nor beyond a portal.
TEST_P(TapRuleTest, OnlyTheNearestPieceAheadCounts) {
  const struct {
    const char* name;
    std::string level;
    bool leaves;
  } cases[] = {
      {"a clear way", LevelText({RUNNER, {{2, 2}, {3, 2}}, {{2, 0}, {3, 0}}}), true},
      {"its own body", LevelText({{{3, 1}, {3, 2}, {0, 2}, {0, 1}, {1, 1}}}), true},
      {"a diagonal between two cells", LevelText({{{0, 1}, {1, 2}}, {{2, 1}, {2, 2}}}), true},
      {"an arrow across", LevelText({RUNNER, WALL}), false},
      {"an arrow in the same lane", LevelText({RUNNER, {{2, 1}, {3, 1}}}), false},
      {"a blocker", LevelText({RUNNER}, Blocker(2, 1, 1)), false},
      {"a hole before an arrow", LevelText({RUNNER, WALL}, Hole(4, 1)), true},
      {"a hole behind an arrow", LevelText({RUNNER, {{3, 0}, {3, 1}}}, Hole(4, 1)), false},
      {"a portal past an arrow", LevelText({RUNNER, WALL}, Portals({3, 1}, {3, 5})), true},
      {"a portal with its own tail beyond",
       LevelText({{{4, 2}, {0, 2}, {0, 1}, {1, 1}}}, Portals({3, 1}, {-1, 2})), true},
      {"a portal with a blocked exit", LevelText({RUNNER, WALL}, Portals({3, 1}, {3, 2})), false},
  };
  for (const auto& [name, level, leaves] : cases) {
    Play(level);
    Tap(0, 1);
    RunFor(1s);
    EXPECT_EQ(!testing::Value(ArrowsOnBoard(), testing::Contains(0)), leaves) << name;
    // Playing a level starts again from three hearts, so a blocked tap shows as 2 in whichever
    // case it happens.
    EXPECT_EQ(Hearts(), leaves ? 3 : 2) << name;
  }
}

TEST_P(TapRuleTest, ATapTakesTheWholeCellAndNoMore) {
  Play(LevelText({RUNNER, FREE}));
  // The point lies inside the empty cell (1, 2), close to the corner where it meets three of the
  // runner's cells. A tap that picked the nearest arrow instead of the cell would send the runner
  // off.
  Tap(1, 2, {-0.45f, -0.45f});
  EXPECT_THAT(ArrowsOnBoard(), ElementsAre(0, 1));
  Tap(0, 1, {-0.47f, -0.47f});
  EXPECT_THAT(ArrowsOnBoard(), ElementsAre(1));
}

// The frame rates range from steps of a third of a second to very fine ones, because a motion that
// adds up its steps would end slightly off. The drawn points are therefore compared for exact
// equality with those taken before the first tap.
TEST_P(TapRuleTest, ABumpEndsExactlyAtRestAndCostsOneHeartHoweverOftenItIsTapped) {
  const auto& failures = Record<ArrowEscapeFailedEvent>();
  for (const float fps : {3.0f, 20.0f, 144.0f}) {
    _frameTime = Seconds(1 / fps);
    Play(LevelText({RUNNER, WALL}));
    Object& runner = All<Arrow>()[0]->GetObject();
    const auto atRest = DrawnPoints(runner);
    const auto before = failures.size();

    // The list of failures spans all three frame rates, hence the count from before. At least 40
    // taps are made, and more until two bumps have been reported, so the runner has really bumped
    // again while only one heart may be gone.
    for (int tap = 0; tap < 40 || failures.size() < before + 2; ++tap) Tap(0, 2);
    RunFor(2s);
    EXPECT_EQ(DrawnPoints(runner), atRest) << fps;
    EXPECT_EQ(Hearts(), 2) << fps;
  }
}

TEST_P(TapRuleTest, ABumpingArrowCannotEscapeUntilItIsBack) {
  Play(LevelText({RUNNER, WALL}));
  Tap(0, 1);
  // The wall leaves during the bump, so from here the lane is clear. The next tap on the runner
  // can only be refused because it is still on its way back, and the same tap a second later
  // succeeds.
  Tap(5, 1);
  Tap(0, 1);
  EXPECT_THAT(ArrowsOnBoard(), ElementsAre(0));
  RunFor(1s);
  Tap(0, 1);
  EXPECT_THAT(ArrowsOnBoard(), IsEmpty());
}

// Off the board edge, into a hole or through a portal, the end must be the same: one clear event,
// a win between 1050 and 1150 ms later, nothing drawn in view and each tile shrunk to zero width.
// The events of earlier passes stay in both lists, so a pass compares with the number of wins it
// began with.
TEST_P(TapRuleTest, EveryWayOutWinsAndLeavesNothingBehind) {
  const auto& cleared = Record<ClearBoardEvent>();
  const auto& won = Record<LevelCompleteEvent>();
  for (const std::string& way : {std::string(), Hole(3, 1), Portals({3, 1}, {1, 5})}) {
    const auto wins = won.size();
    Play(LevelText({RUNNER}, way));
    Tap(1, 1);
    RunUntil([&] { return cleared.size() > wins; });
    EXPECT_EQ(cleared.back().lastCoord, Cell(1, 1));
    RunFor(1050ms);
    EXPECT_EQ(won.size(), wins) << way;
    RunFor(100ms);
    EXPECT_EQ(won.size(), wins + 1) << way;
    EXPECT_FALSE(IsAnythingInView()) << way;
    for (const Grid* tile : All<Grid>()) EXPECT_EQ(tile->GetObject().LocalScale().x, 0);
  }
}

// The runner enters the portal going right and the second arrow enters it going down, and both
// come out at (2, 5).
TEST_P(TapRuleTest, EachArrowComesOutOfAPortalOnItsOwnAndIsInNobodysWay) {
  const auto& clicks = Record<SnakeBodyClickedEvent>();
  Play(LevelText({RUNNER, {{3, 3}, {3, 2}}, {{1, 7}, {1, 6}}}, Portals({3, 1}, {2, 5})));
  Tap(1, 1);
  Tap(3, 2);
  RunUntil([&] { return ArrowsOnBoard().size() == 1; });
  RunFrames(6);
  const auto arrows = All<Arrow>();
  // Three arrows come from the level, and each passage through the portal adds one more for the
  // part that emerges, giving 3 + 2 = 5. The added ones are at 3 and 4 and keep the direction of
  // the arrow they continue, so the two must differ.
  ASSERT_EQ(arrows.size(), 5u);
  EXPECT_NE(arrows[3]->_renderer->direction, arrows[4]->_renderer->direction);
  EXPECT_THAT(DrawnPoints(arrows[3]->GetObject()), testing::Not(IsEmpty()));

  // An emerging arrow is only something to look at: tapping the exit raises no third click, and
  // the last arrow still gets away while the others are passing.
  Tap(2, 5);
  EXPECT_EQ(clicks.size(), 2u);
  Tap(1, 6);
  EXPECT_THAT(ArrowsOnBoard(), IsEmpty());
}

// The count falls by one with each departure. For 2, the arrow at (4, 4) first drops into the hole
// above it, leaving 1. A count of 0 does not open by itself either: it still waits for a
// departure, since the runner's next tap must cost a heart.
TEST_P(TapRuleTest, ABlockerOpensAfterItsCountAndBlocksWhileItFades) {
  for (const int count : {0, 1, 2}) {
    const auto& opened = Record<BlockerDestroyEvent>();
    Play(LevelText({RUNNER, FREE, {{4, 4}, {4, 5}}}, Blocker(2, 1, count) + Hole(4, 6)));
    if (count == 2) Tap(4, 4);
    RunFor(1s);
    EXPECT_EQ(All<WayBlocker>().at(0)->_lockText->GetText(), count == 0 ? "0" : "1");

    Tap(2, 6);
    // Tapped right after the departure that opens the blocker, while it is still fading, so the
    // runner bumps and loses a heart. The same tap a second later goes through.
    Tap(1, 1);
    RunFor(1s);
    EXPECT_EQ(Hearts(), 2);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].coord, Cell(2, 1));
    Tap(1, 1);
    EXPECT_THAT(ArrowsOnBoard(), testing::Not(testing::Contains(0)));
  }
}

// The runner hits the blocker from the left and the other arrow hits it from above 200 ms later,
// before the first reaction is over. If the second took the colour or position of that moment as
// the one to return to, the blocker would stay tinted or shifted. The count of 5 keeps it shut
// throughout.
TEST_P(TapRuleTest, OverlappingBumpsLeaveABlockerWhiteAndInPlace) {
  Play(LevelText({RUNNER, {{2, 3}, {2, 2}}}, Blocker(2, 1, 5)));
  const WayBlocker& blocker = *All<WayBlocker>().at(0);
  Tap(1, 1);
  RunFor(200ms);
  Tap(2, 2);
  RunFor(250ms);
  EXPECT_NE(blocker._sr->GetColor(), Color::WHITE);
  RunFor(1s);
  EXPECT_EQ(blocker._sr->GetColor(), Color::WHITE);
  EXPECT_EQ(blocker.GetObject().Position(), Utility::GridToLocal(Cell(2, 1)));
}

TEST_P(TapRuleTest, ABlockersNextMotionSetsOutFromTheSizeThatTheLastLeft) {
  // Two departures in quick succession: the second comes while the first one's pulse is still growing.
  for (const int count : {2, 3}) {
    SCOPED_TRACE(count);
    Play(LevelText({FREE, {{3, 6}, {3, 7}}}, Blocker(2, 1, count)));
    const Object& blocker = All<WayBlocker>().at(0)->GetObject();
    Tap(2, 6);
    RunFor(40ms);
    const float pulsed = blocker.LocalScale().x;
    ASSERT_GT(pulsed, 1.05f);
    Tap(3, 6);
    // Starting again from size 1 would make the blocker visibly jump back, so the second motion
    // has to begin at no less than the size just read.
    EXPECT_GE(blocker.LocalScale().x, pulsed);
    // With a count of 2 the second departure opens the blocker, so only the count of 3, which has
    // 1 left, comes back to full size.
    if (count == 3) {
      RunFor(300ms);
      EXPECT_EQ(blocker.LocalScale(), Vec2(1));
    }
  }
}

TEST_P(TapRuleTest, AHintMarksTheFirstFreeArrowUntilItLeaves) {
  Play(LevelText({RUNNER, WALL, FREE}));
  // The runner at index 0 is blocked by the wall, so the hint goes to index 1, although index 2 is
  // free as well. While its tracer shows, no further hint can be asked for.
  EXPECT_EQ(Controller().GetHint()->index, 1);
  EXPECT_THAT(Tracers(), ElementsAre(1));
  EXPECT_FALSE(Controller().CanShowHint());
  Tap(5, 1);
  EXPECT_THAT(Tracers(), IsEmpty());
  EXPECT_TRUE(Controller().CanShowHint());

  // The two arrows face each other in row 1, so neither is free and there is nothing to hint at.
  Play(LevelText({RUNNER, {{4, 1}, {3, 1}}}));
  EXPECT_EQ(Controller().GetHint(), nullptr);
}

TEST_P(TapRuleTest, TheRulerTracesEveryArrowThatIsStillToBePlayed) {
  Play(LevelText({RUNNER, WALL, FREE}, Hole(4, 1)));
  auto& ruler = Object::Create("Ruler").Add<TracerMode>();
  ruler._onObject = Object::Create("On");
  ruler.Toggle();
  EXPECT_THAT(Tracers(), ElementsAre(0, 1, 2));
  EXPECT_TRUE(ruler._onObject->IsActiveSelf());
  // Tracers lit by the ruler do not count as a hint, so a hint stays available.
  EXPECT_TRUE(Controller().CanShowHint());

  // The runner is leaving through the hole when the ruler goes off and on again, so it must not be
  // traced a second time, although its object may still exist.
  Tap(1, 1);
  ruler.Toggle();
  EXPECT_THAT(Tracers(), IsEmpty());
  EXPECT_FALSE(ruler._onObject->IsActiveSelf());
  ruler.Toggle();
  RunFor(1s);
  EXPECT_THAT(Tracers(), ElementsAre(1, 2));

  // An arrow that bumps puts out its own.
  Play(LevelText({RUNNER, WALL}));
  EventManager::Raise(TracerToggleEvent{.isOn = true});
  Tap(0, 1);
  RunFor(1s);
  EXPECT_THAT(Tracers(), ElementsAre(1));
}

// The wall is recoloured for two reasons: briefly when the runner hits it, and lastingly when it
// has bumped into the third arrow itself. The end of a later flash must not wipe out the lasting
// colour. Three bumps cost two hearts, one for each arrow that failed, which leaves 1.
TEST_F(BoardTest, AnArrowThatIsRunIntoFlashesOnlyUntilItHasFailedItself) {
  UseArrowView(ArrowView::Line);
  // The wall's head runs into a third arrow above it.
  Play(LevelText({RUNNER, WALL, {{4, 3}, {5, 3}}}));
  // The cast holds only because the line view was chosen before the level was played.
  const LineRenderer& wall = *static_cast<ArrowLineRenderer&>(*All<Arrow>()[1]->_renderer)._lineRenderer;
  const Color normal = Common::ColorConfig().arrowColor;
  const Color failed = Common::ColorConfig().arrowFailedColor;

  Tap(0, 1);
  RunUntil([&] { return wall.StartColor() == failed; });
  RunFor(1s);
  EXPECT_EQ(wall.StartColor(), normal);

  Tap(5, 1);
  RunFor(1s);
  ASSERT_EQ(wall.StartColor(), failed);
  Tap(0, 1);
  RunFor(1s);
  EXPECT_EQ(wall.StartColor(), failed);
  EXPECT_EQ(Hearts(), 1);
}

TEST_F(BoardTest, EveryBumpAndEveryDepartureIsHeard) {
  const auto& audio = RecordingAudio::Install();
  AudioManager::Instance()._sfxSource = Object::Create("Effects").Add<AudioSource>();
  Play(LevelText({RUNNER, WALL, FREE}, Hole(5, 4)));
  // The runner bumps twice, then the wall drops into the hole above it and the free arrow leaves
  // the board. That makes two bumps and two departures, and the second bump is heard even though
  // it costs no heart.
  for (const Cell cell : {RUNNER[0], RUNNER[0], WALL[0], FREE[0]}) {
    Tap(cell.x, cell.y);
    RunFor(1s);
  }
  EXPECT_EQ(audio.TimesPlayed(Common::SoundData().tapSfx.name), 2);
  EXPECT_EQ(audio.TimesPlayed(Common::SoundData().moveSfx.name), 2);
}

TEST_F(BoardTest, ASnakeHasThreeSegmentsToACellAndAColourByItsNumberOrItsIndex) {
  std::string arrows = ArrowText({{0, 0}, {1, 1}}, 12);
  for (int y = 1; y < 8; ++y) arrows += "," + ArrowText({{4, y}, {5, y}});
  Play(R"({"arrows":[)" + arrows + "]}");
  const auto skinOf = [](int index) {
    return All<SnakeHeadPart>().at(index)->_animation->skeleton.Skin("head");
  };
  // A diagonal step is about 1.41 cells long, so it needs 5 points where a straight step needs 4,
  // that is three segments and their ends. The number 12 picks entry 11, counting from one, while
  // an arrow without a number is coloured by its index.
  EXPECT_EQ(DrawnPoints(All<Arrow>()[0]->GetObject()).size(), 5u);
  EXPECT_EQ(DrawnPoints(All<Arrow>()[1]->GetObject()).size(), 4u);
  EXPECT_EQ(skinOf(0), Common::ColorConfig().colors[11].head);
  EXPECT_EQ(skinOf(7), Common::ColorConfig().colors[1].head);
}

// The runner and the arrow at (4, 6) both bump. The runner is then freed and escapes at 1500 ms,
// and at 2200 ms the two-second daze has run out for both. It returns the other to idle but must
// not replace the happy clip of the one that got away.
TEST_F(BoardTest, ASnakeIsDizzyForTwoSecondsUnlessItEscapes) {
  Play(LevelText({RUNNER, {{2, 0}, {2, 1}}, {{4, 7}, {4, 6}}, {{5, 4}, {4, 4}}}));
  const auto heads = All<SnakeHeadPart>();
  Tap(1, 1);
  Tap(4, 6);
  RunFor(1500ms);
  EXPECT_EQ(heads[2]->_animation->skeleton.CurrentClip(), "dizzy");
  Tap(2, 0);
  Tap(1, 1);
  RunFor(700ms);
  EXPECT_EQ(heads[0]->_animation->skeleton.CurrentClip(), "happy");
  EXPECT_EQ(heads[2]->_animation->skeleton.CurrentClip(), "idle");
}

TEST_F(BoardTest, CuttingTheLastCornerRebuildsTheSnake) {
  Play(LevelText({RUNNER}));
  Arrow& arrow = *All<Arrow>()[0];
  // Without the corner at (0, 1) the last step goes from (0, 2) straight to (1, 1), which is the
  // direction (1, -1). A straight step of 4 points and a diagonal one of 5 share a point, which
  // gives the 8 parts.
  Await(arrow.MakeDiangonalDir());
  EXPECT_EQ(arrow.GetMovementData().direction, Vec2Int(1, -1));
  EXPECT_EQ(All<SnakePart>().size(), 8u);
}

TEST_F(BoardTest, ALineComesOutOfAPortalFromTwoPointsAndLeavesNothingInTheOtherAtAnyFrameRate) {
  UseArrowView(ArrowView::Line);
  const Cell entry{3, 1};
  const Cell exit{2, 5};
  // At 3 frames a second one step covers a long stretch, so the head may pass the entry within a
  // single frame. The new line must still begin with both points on the exit, and a second later
  // no point may linger within the entry's tile.
  for (const float fps : {3.0f, 60.0f}) {
    _frameTime = Seconds(1 / fps);
    Play(LevelText({RUNNER}, Portals(entry, exit)));
    Tap(1, 1);
    RunUntil([] { return All<Arrow>().size() == 2; });
    const Vec2 outOfExit = Utility::GridToLocal(exit);
    EXPECT_THAT(DrawnPoints(All<Arrow>()[1]->GetObject()), ElementsAre(outOfExit, outOfExit)) << fps;

    RunFor(1s);
    const Rect portal = Rect::Around(Utility::GridToLocal(entry), Constant::TileSize);
    EXPECT_THAT(DrawnPoints(Controller()._board->GetObject()),
                testing::Each(testing::Truly([&](Vec2 point) { return !portal.Contains(point); })))
        << fps;
  }
}

}  // namespace
}  // namespace Game::MainGame::Gameplay
