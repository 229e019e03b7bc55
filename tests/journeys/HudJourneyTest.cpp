/*
 * Plays levels through the widgets around the board and checks the clock, hearts, boosters, arrow
 * count and zoom bar as the player would see them. A test starts a level from a small save,
 * sometimes on a board written out as JSON, then presses buttons or taps cells and lets game time
 * pass before it reads the result. Results come from the widgets, by their text, alpha or scale,
 * and from the driver's state, such as its tracers, camera and tokens. The tests of smooth motion
 * step single frames and compare neighbours, since a jump would go unseen after a longer wait.
 */
#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "gameplay/GameController.h"
#include "journeys/LevelJourney.h"
#include "shell/hud/ArrowCountView.h"
#include "shell/hud/HeartView.h"
#include "shell/hud/ZoomBar.h"
#include "shell/rewards/ResourceView.h"

namespace {

using namespace Game::MainGame;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::UnorderedElementsAre;

class HudJourney : public LevelJourney {
 protected:
  // The wait lets the press take effect before the caller reads anything. Tests that count presses
  // or frames closely call the driver's own Press instead.
  void Press(const std::string& button) {
    _game->Press("GamePanel", button);
    _game->Wait(400ms);
  }

  // The alphas come in the order of the widget's own list, so the matchers also check which heart
  // went. Shown throws if the widget is not on the screen.
  static std::vector<float> HeartAlphas() {
    std::vector<float> alphas;
    for (const auto& heart : Shown("HeartView").Get<HeartView>()._hearts) alphas.push_back(heart->Alpha());
    return alphas;
  }
};

TEST_F(HudJourney, TheClockWaitsForTheFirstTapAndStandsStillInAPause) {
  StartLevel({.level = 4});
  _game->Wait(3s);
  EXPECT_EQ(TextOf("CountDownTimer"), "02:05");
  _game->Tap({7, 3});
  _game->Wait(2s);
  EXPECT_EQ(TextOf("CountDownTimer"), "02:03");

  Press("Pause");
  // Read after the pause has begun, so that the five seconds below are measured against a clock
  // that should already stand still.
  const int seconds = State().countdown.value();
  // A tap on an arrow must not get through the pause either: the count of arrows stays at 3.
  TapArrow(2);
  _game->Wait(5s);
  EXPECT_EQ(State().countdown, seconds);
  EXPECT_EQ(State().arrowsLeft, 3);

  _game->Press("PausePanel", "Close");
  _game->Wait(2s);
  EXPECT_EQ(State().countdown, seconds - 2);
  Press("Pause");
  EXPECT_TRUE(_game->IsShown("PausePanel"));
}

TEST_F(HudJourney, HeartsFadeAsTheyAreLostAndComeBackAsManyAsAReviveGives) {
  StartLevel({.level = 4});
  TapArrow(0);
  EXPECT_GT(Shown("RedBorder").Get<Image>().Alpha(), 0);
  _game->Wait(1s);
  // The last heart in the row goes first. By now the red flash, lit at the moment of the tap, has
  // also died away.
  EXPECT_THAT(HeartAlphas(), ElementsAre(1, 1, 0));
  EXPECT_EQ(Shown("RedBorder").Get<Image>().Alpha(), 0);

  LoseAllHearts();
  _game->Press("RevivePanel", "WatchAdsAndContinue");
  AwaitPlay();
  // This revive gives one heart, so one of the three is lit again and not the whole row.
  EXPECT_THAT(HeartAlphas(), ElementsAre(1, 0, 0));
}

TEST_F(HudJourney, AHeartLostDuringTheLastOnesFlashKeepsTheEdgeAlight) {
  StartLevel({.level = 4});
  const Image& border = Shown("RedBorder").Get<Image>();
  TapArrow(0);
  // A second heart is lost before any wait, while the first flash is still bright.
  _game->Tap({3, 3});
  float last = border.Alpha();
  // Just a fall in alpha is limited here. A new flash may raise it at once, which makes the
  // difference negative and passes.
  for (int frame = 0; frame < 40; ++frame) {
    _game->RunFrame();
    // The flash dims by a sixth in a frame at most.
    EXPECT_LT(last - border.Alpha(), 0.2f) << "frame " << frame;
    last = border.Alpha();
  }
  EXPECT_EQ(State().hearts, 1);
  _game->Wait(1s);
  EXPECT_EQ(border.Alpha(), 0);
}

TEST_F(HudJourney, TheFirstLevelsHaveLockedBoostersAndNoZoom) {
  StartLevel({.level = 5, .hints = 1, .rulers = 1});
  EXPECT_THAT(State().buttons, testing::Not(testing::Contains("GamePanel/In")));
  for (const auto& [button, message] : {std::pair{"HintButton", "Unlock at Level 6"},
                                        std::pair{"RulerBoosterButton", "Unlock at Level 12"}}) {
    Press(button);
    // The two messages differ, so one left over from the first button would fail the check for the
    // second.
    EXPECT_EQ(TextOf("QuickMessagePanel"), message);
    _game->Wait(1500ms);
  }
  EXPECT_THAT(State().tracers, Optional(IsEmpty()));
  // One token of each kind was given, so a sum of 2 shows that the locked buttons spent nothing.
  EXPECT_EQ(Owned("HintToken") + Owned("RulerToken"), 2);
}

TEST_F(HudJourney, AHintCostsOneTokenForEachArrowItShows) {
  StartLevel({.level = 20, .hints = 2});
  // A plus offers more only once none is left.
  const auto& tokens = *Shown("HintButton").FindInChildren<ResourceView>();
  EXPECT_FALSE(tokens.CanClick());
  Press("HintButton");
  // Pressing again while arrow 3 is still marked marks the same arrow and is free: two presses
  // take the tokens from 2 to 1.
  Press("HintButton");
  EXPECT_THAT(State().tracers, Optional(ElementsAre(3)));
  EXPECT_EQ(State().camera, Vec2(3.5f, 0.5f));
  EXPECT_EQ(Owned("HintToken"), 1);

  // With the marked arrow gone, the next hint has to find another one, and that costs the last
  // token.
  TapArrow(3);
  Press("HintButton");
  EXPECT_THAT(State().tracers, Optional(ElementsAre(2)));
  EXPECT_EQ(Owned("HintToken"), 0);
  EXPECT_TRUE(tokens.CanClick());
  Press("HintButton");
  EXPECT_THAT(State().panels, UnorderedElementsAre("GamePanel", "PurchaseBoosterPanel"));
}

// The two arrows share row 3 and end at x 1 and x 3, facing each other across one cell. Neither
// can leave, so the hint marks nothing, keeps its token and leaves the camera at the origin.
TEST_F(HudJourney, AHintThatFindsNoArrowIsFree) {
  StartLevel({.level = 20, .hints = 1}, R"({"size":{"x":6,"y":6},"arrows":[
      {"nodes":[{"x":0,"y":3},{"x":1,"y":3}]}, {"nodes":[{"x":4,"y":3},{"x":3,"y":3}]}]})");
  Press("HintButton");
  EXPECT_EQ(Owned("HintToken"), 1);
  EXPECT_EQ(State().camera, Vec2(0));
}

// Of two ruler tokens one is left at the end, although the ruler is switched on three times: the
// first press pays, and later ones just toggle the lines. The hint replaces the four lines with
// its own, and the ruler can still be brought back for nothing.
TEST_F(HudJourney, OneTokenBuysTheRulerAndAHintSwitchesItOff) {
  StartLevel({.level = 20, .hints = 1, .rulers = 2});
  Press("RulerBoosterButton");
  EXPECT_THAT(State().tracers, Optional(ElementsAre(0, 1, 2, 3)));
  EXPECT_EQ(TextOf("On"), "ON");
  Press("RulerBoosterButton");
  EXPECT_THAT(State().tracers, Optional(IsEmpty()));
  EXPECT_EQ(TextOf("Off"), "OFF");
  Press("RulerBoosterButton");
  Press("HintButton");
  EXPECT_THAT(State().tracers, Optional(ElementsAre(3)));
  Press("RulerBoosterButton");
  EXPECT_THAT(State().tracers, Optional(ElementsAre(0, 1, 2, 3)));
  EXPECT_EQ(Owned("RulerToken"), 1);
}

TEST_F(HudJourney, AContinueTakesTheRulerAndItsLinesAway) {
  StartLevel({.level = 20, .coins = 300, .hints = 1, .rulers = 1});
  Press("RulerBoosterButton");
  LoseAllHearts();
  _game->Press("RevivePanel", "PurchaseRevive");
  AwaitPlay();
  EXPECT_THAT(State().tracers, Optional(IsEmpty()));

  Press("HintButton");
  EXPECT_THAT(State().tracers, Optional(ElementsAre(3)));
  // The single ruler token went on the first press, and the continue ended what it had bought, so
  // this press leads to the offer.
  Press("RulerBoosterButton");
  EXPECT_TRUE(_game->IsShown("PurchaseBoosterPanel"));
}

TEST_F(HudJourney, AClickedButtonSwellsFromTheSizeThatItsPressLeft) {
  StartLevel({.level = 20, .rulers = 1});
  Object& button = Shown("RulerBoosterButton");
  const Vec2 centre = RectOf(button).ScreenCenter();
  Input::QueueTouchDown(0, centre);
  _game->Wait(50ms);
  Input::QueueTouchUp(0, centre);
  // Read before the next frame runs, so the first step compared starts from the size of the held
  // button.
  float last = button.LocalScale().x;
  float largest = last;
  for (int frame = 0; frame < 30; ++frame) {
    _game->RunFrame();
    const float scale = button.LocalScale().x;
    // The swell's steepest step is about a fortieth.
    EXPECT_LT(std::abs(scale - last), 0.04f) << "frame " << frame;
    last = scale;
    largest = std::max(largest, scale);
  }
  // Without this, a button that never moved would pass the check on its steps.
  EXPECT_GT(largest, 1.1f);
  EXPECT_EQ(last, 1);
}

// A second arrow may leave while the count still swells for the first.
TEST_F(HudJourney, TheArrowCountSwellsOnFromWhereItIsWhenArrowsLeaveInQuickSuccession) {
  // A third arrow stays, for the level to go on.
  StartLevel({.level = 4},
             R"({"size":{"x":4,"y":4},"arrows":[{"nodes":[{"x":0,"y":0},{"x":1,"y":0}]},)"
             R"({"nodes":[{"x":0,"y":2},{"x":1,"y":2}]},{"nodes":[{"x":0,"y":3},{"x":1,"y":3}]}]})");
  // The scale is read from the parent of the text's object, because that is what swells.
  const Object& count = *Shown("ArrowCountView").Get<ArrowCountView>()._text->GetObject().Parent();
  _game->Tap({1, 0});
  float last = count.LocalScale().x;
  for (int frame = 0; frame < 30; ++frame) {
    if (frame == 3) _game->Tap({1, 2});
    _game->RunFrame();
    const float scale = count.LocalScale().x;
    // The swell's steepest step is about a twenty-fifth.
    EXPECT_LT(std::abs(scale - last), 0.05f) << "frame " << frame;
    last = scale;
  }
  EXPECT_EQ(State().arrowsLeft, 1);
  EXPECT_EQ(last, 1);
}

TEST_F(HudJourney, TheZoomBarSetsTheCameraAndFollowsIt) {
  StartLevel({.level = 20});
  EXPECT_EQ(TextOf("Percent"), "0%");
  Press("In");
  EXPECT_EQ(TextOf("Percent"), "10%");
  // The range runs from 11 at 0% to 7 at 100%, so a tenth is worth 0.4: 11 - 0.4 = 10.6 here, and
  // 7 + 0.4 = 7.4 after the step back out.
  EXPECT_FLOAT_EQ(State().orthoSize.value(), 10.6f);
  // These make eleven presses in all, one more than the range holds, so the last must stop at
  // 100%.
  for (int step = 0; step < 10; ++step) _game->Press("GamePanel", "In");
  EXPECT_EQ(TextOf("Percent"), "100%");
  EXPECT_EQ(State().orthoSize, 7);
  Press("Out");
  EXPECT_FLOAT_EQ(State().orthoSize.value(), 7.4f);
}

// The camera size that a step sets comes back to the slider, and must not lose a percent on the way.
TEST_F(HudJourney, EveryStepOfTheZoomBarReadsAWholeTenth) {
  StartLevel({.level = 20});
  for (int step = 1; step <= 10; ++step) {
    _game->Press("GamePanel", "In");
    EXPECT_EQ(TextOf("Percent"), fmt::format("{}%", 10 * step));
  }
  for (int step = 9; step >= 0; --step) {
    _game->Press("GamePanel", "Out");
    EXPECT_EQ(TextOf("Percent"), fmt::format("{}%", 10 * step));
  }
}

TEST_F(HudJourney, ATapOnTheZoomBarBesideItsControlsReachesNoArrowBeneath) {
  // A board of full rows, zoomed in until its lower rows lie under the bar.
  std::string arrows;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; x += 2) {
      if (!arrows.empty()) arrows += ",";
      // Doubled braces are literal ones to fmt. For x 0 and y 0 this gives
      // {"nodes":[{"x":1,"y":0},{"x":0,"y":0}]}. Four such arrows fill a row of 8 cells, and 16
      // rows make the 64 expected below.
      arrows += fmt::format(R"({{"nodes":[{{"x":{},"y":{}}},{{"x":{},"y":{}}}]}})", x + 1, y, x, y);
    }
  }
  StartLevel({.level = 20}, R"({"size":{"x":8,"y":16},"arrows":[)" + arrows + "]}");
  for (int step = 0; step < 10; ++step) _game->Press("GamePanel", "In");
  _game->Wait(400ms);
  // Recording has to begin before the tap, or an event that it raised would be missed.
  const auto& taps = Record<Gameplay::SnakeBodyClickedEvent>();
  const Rect bar = RectOf(Shown("ZoomBar")).CanvasRect();
  // Between the slider and the bar's lower edge.
  _game->TapScreen(Canvas::CanvasToScreen({(bar.min.x + bar.max.x) / 2, bar.min.y + 2}));
  _game->Wait(400ms);
  EXPECT_THAT(taps, IsEmpty());
  EXPECT_EQ(State().arrowsLeft, 64);
}

TEST_F(HudJourney, TheZoomBarComesFromLevelSevenOn) {
  StartLevel({.level = 6});
  EXPECT_THROW(Shown("ZoomBar"), std::runtime_error);
  StartLevel({.level = 7});
  EXPECT_NO_THROW(Shown("ZoomBar"));
}

TEST_F(HudJourney, ABoardTooNarrowToZoomShowsNoZoom) {
  StartLevel({.level = 20}, R"({"size":{"x":4,"y":4},"arrows":[{"nodes":[{"x":0,"y":0},{"x":1,"y":0}]}]})");
  const Slider& slider = *Shown("ZoomBar").Get<ZoomBar>()._slider;
  EXPECT_EQ(TextOf("Percent"), "0%");
  // The first press moves the camera to the one size it may have; the second has nothing to move.
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    Press("In");
    EXPECT_EQ(TextOf("Percent"), "0%");
    EXPECT_EQ(slider.Value(), 0);
  }
}

TEST_F(HudJourney, TheTallestBoardStartsClearOfTheWidgetsOnAShortScreen) {
  // Set before LaunchWith, because the options are read when the game is launched.
  _options.size = {540, 960};
  LaunchWith({.level = 145});
  _game->Press("HomePanel", "Play");
  AwaitPlay();
  // Half the board's size is the world position of its upper right corner, as the board is centred
  // on the origin.
  const Vec2 size = Gameplay::GameController::Instance().currentLevelSession->levelData->size;
  // The board is centred on the screen, so its bottom lies at -top.
  const float top = Canvas::ScreenToCanvas(Camera::Main()->WorldToScreen(size / 2.0f)).y;
  // The badge that counts the tokens stands out above the button's face by nearly this.
  constexpr float BADGE_ABOVE_FACE = 30;
  EXPECT_GT(RectOf(Shown("HeartView")).CanvasRect().min.y, top);
  EXPECT_LT(
      RectOf(Shown("HintButton").FindInChildren<Image>()->GetObject()).CanvasRect().max.y + BADGE_ABOVE_FACE,
      -top);
}

}  // namespace
