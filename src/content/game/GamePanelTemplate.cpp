/*
 * Builds the screen shown during play, from back to front: a shade at the top, a red border, then
 * the controls inside the safe area. The controls are a title, navigation, coins, timer, hearts,
 * arrow count and a bottom row with the boosters and the zoom bar. The views are added to the
 * widgets they write to and given their parts here. The panel itself keeps the timer and the
 * controls' canvas group.
 */
#include "content/game/GameTemplates.h"
#include "content/rewards/RewardTemplates.h"
#include "content/theme/Theme.h"
#include "engine/assets/Catalogue.h"
#include "gameplay/GameController.h"
#include "shell/flow/GamePanel.h"
#include "shell/hud/ArrowCountView.h"
#include "shell/hud/CountDownTimer.h"
#include "shell/hud/CurrentLevelView.h"
#include "shell/hud/HeartView.h"
#include "shell/hud/ZoomBar.h"
#include "shell/tutorials/ObjectIntroDataSO.h"

namespace Game::MainGame {

using namespace theme;

namespace {

// A board starts within the middle half of the screen's height. On the shortest screen that leaves 480 units
// above it, and 280 between it and the banner.
constexpr float TITLE_ROW = -120;
// Measured down from the top of the safe box. Gauges 88 high span 218 to 306, clear of the title,
// which ends at 175.
constexpr float GAUGE_ROW = -262;
// Measured up from the bottom: the 184-unit booster buttons span 30 to 214.
constexpr float BOOSTER_ROW = 122;

// Keeps the upper widgets readable when the board is moved under them.
void AddShade(Object& root) {
  constexpr float SOLID = 180;
  constexpr float FADING = 260;
  const Color shade = NIGHT.WithAlpha(0.6f);
  // Two strips, the first from 0 to 180 below the top and the second from 180 to 440. They share
  // the colour at the seam, so opacity falls from 0.8 through 0.6 to 0 without a visible step.
  Fill(root, NIGHT.WithAlpha(0.8f)).Across(TOP, -SOLID / 2, SOLID)->SetBottomColor(shade);
  Fill(root, shade).Across(TOP, -SOLID - FADING / 2, FADING)->SetBottomColor(NIGHT.WithAlpha(0));
}

void AddNavigation(Object& controls, GamePanel& panel) {
  const auto row = Row(controls, 10).Named("Navigation").At(TOP_LEFT, {196, TITLE_ROW});
  IconButton(row, {"Pause", panel, &GamePanel::Pause}, "pause").Size(100);
  IconButton(row, {"Replay", panel, &GamePanel::Replay}, "replay").Size(100);
  IconButton(row, {"Home", panel, &GamePanel::Home}, "home").Size(100);
}

void AddTitle(Object& controls) {
  Readout(controls, Outlined(66))
      .Named("CurrentLevelView")
      .Size(310, 110)
      .At(TOP, {0, TITLE_ROW})
      .Add<CurrentLevelView>();
}

CountDownTimer& AddTimer(Object& controls) {
  const auto counter =
      Counter(controls, "clock").Named("CountDownTimer").Size(270, 88).At(TOP_LEFT, {190, GAUGE_ROW});
  auto& timer = counter.Add<CountDownTimer>();
  timer._timerText = counter.Part<Text>("Label");
  timer._warnColor = WARNING;
  return timer;
}

void AddHearts(Object& controls, Handle<Image> redBorder) {
  const auto row = Row(Plate(controls, {310, 88}).At(TOP, {0, GAUGE_ROW}), 12).Named("HeartView");
  auto& view = row.Add<HeartView>();
  view._redBorder = redBorder;
  for (int count = 0; count < Gameplay::GameController::FULL_HEARTS; ++count) {
    // The faint socket is the heart's parent and stays in the row, so a lost heart leaves its
    // outline and the others do not shift.
    const auto socket = Picture(row, "heart_plain").Size(76).Tinted(MIST.WithAlpha(0.25f));
    view._hearts.push_back(Picture(socket, "heart").Named("Heart").Size(76));
  }
}

void AddArrowCount(Object& controls) {
  const auto counter =
      Counter(controls, "snake_face").Named("ArrowCountView").At(TOP_RIGHT, {-166, GAUGE_ROW});
  auto& view = counter.Add<ArrowCountView>();
  view._text = counter.Part<Text>("Label");
  // Two places for numbers: 3 and 10 give "3/10".
  view._format = "{0}/{1}";
}

void AddZoomStep(Object& bar, Action action, std::string_view art, Vec2 side) {
  // Puts the button just inside the bar's end: LEFT has x 0 and gives +55, RIGHT has x 1 and gives
  // -55, half the button's width either way.
  const auto button = BareButton(bar, std::move(action)).Size(110).At(side, {110 * (0.5f - side.x), 0});
  Picture(button, art).Size(56);
}

void AddZoomBar(Object& row) {
  const auto bar = Plate(row, {530, 110}).Named("ZoomBar");
  // A finger that misses the slider must not tap an arrow beneath.
  bar->SetRaycastTarget(true);
  auto& zoom = bar.Add<ZoomBar>();
  AddZoomStep(bar, {"Out", zoom, &ZoomBar::Out}, "minus", LEFT);
  AddZoomStep(bar, {"In", zoom, &ZoomBar::In}, "plus", RIGHT);
  const auto slider = SliderBar(bar).Size(320, 100);
  slider.Part<Image>("Track").Tinted(MIST.WithAlpha(0.3f));
  zoom._slider = slider;
  // The plate's centre is 10 above the bar's top edge, so 38 of its 56 units stand out above the
  // bar and the slider stays clear.
  zoom._percent = Readout(Plate(bar, {140, 56}).At(TOP, {0, 10}), Plain(36, MIST)).Named("Percent").Stretch();
}

void AddBoosters(Object& controls) {
  const auto row = Row(controls, 36).Named("Boosters").At(BOTTOM, {0, BOOSTER_ROW});
  // The row places its children in the order they are added, which keeps the zoom bar between the
  // two boosters.
  row.GetObject().AddChild("HintButton", BuildHintButton);
  AddZoomBar(row);
  row.GetObject().AddChild("RulerBoosterButton", BuildRulerBoosterButton);
}

}  // namespace

void BuildGamePanel(Object& root) {
  auto& panel = AddPanel<GamePanel>(root, Entrance::Fade);
  panel._objectIntroDataSO = Catalogue::Require<ObjectIntroDataSO>(ObjectIntroDataSO::PATH);
  AddShade(root);
  // Starts fully transparent. It hangs on the root, not on the safe box, so that the glow reaches
  // the real edges of the screen.
  const auto redBorder =
      Picture(root, "edge_glow").Named("RedBorder").Stretch().Tinted(Color::Rgb(RED.base, 0));

  const auto controls = SafeBox(root);
  // The group covers the controls alone; fading it leaves the shade and the red border as they
  // are.
  panel._canvasGroup = controls.Add<CanvasGroup>();
  AddNavigation(controls, panel);
  AddTitle(controls);
  AddCoinCounter(controls);
  panel._countDownTimer = AddTimer(controls);
  AddHearts(controls, redBorder);
  AddArrowCount(controls);
  AddBoosters(controls);
}

}  // namespace Game::MainGame
