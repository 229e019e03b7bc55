/*
 * Runs the interface widgets inside a running engine and checks the positions, sizes, states and
 * flags they end up with. Each test builds its objects under the canvas of the fixture, then
 * drives them by running frames or by calling a widget directly. Where no frame runs before an
 * expectation, the effect has to be there as soon as the call returns. The last test also fills in
 * advertisement rules and the player's level, because the widgets it checks depend on both.
 */
#include "ads_analytics/advertisement/AdManager.h"
#include "content/theme/Theme.h"
#include "data/records/ProgressData.h"
#include "engine/render/Screen.h"
#include "services/progress/ProgressManager.h"
#include "shell/progress/GameProgressTracker.h"
#include "shell/rewards/RewardHandler.h"
#include "shell/widgets/ADBannerPlaceHolder.h"
#include "shell/widgets/CenteredGridLayoutGroup.h"
#include "shell/widgets/FitScreen.h"
#include "shell/widgets/ImageStateHandler.h"
#include "shell/widgets/ObjectStateHandler.h"
#include "shell/widgets/SafeAreaHandler.h"
#include "shell/widgets/UIButton.h"
#include "support/EngineTest.h"

namespace Game::MainGame {
namespace {

class WidgetTest : public EngineTest {
 protected:
  // The base constructor has launched the engine by the time this initialiser runs, so the canvas
  // is created in a live run.
  Object& _canvas = Object::Create("Canvas").Add<Canvas>().GetObject();
};

TEST_F(WidgetTest, TheGridIsAsSquareAsFitsAndCentresItsLastRow) {
  struct Case {
    int children;
    float width;
    Vec2 first;
    Vec2 last;
  };
  // The cells come out 100 apart. Seven cells take three columns, since 3 x 3 is the smallest
  // square that holds them, and a width of 300 still has room for that: the rows lie at 100, 0 and
  // -100. At 250 only two columns fit, which gives four rows from 150 down to -150, the last with
  // a single cell at x = 0. A width of 50 is narrower than one step and still gets one column.
  for (const Case& each : {Case{7, 1000, {-100, 100}, {0, -100}}, Case{4, 1000, {-50, 50}, {50, -50}},
                           Case{7, 300, {-100, 100}, {0, -100}}, Case{7, 250, {-50, 150}, {0, -150}},
                           Case{2, 50, {0, 50}, {0, -50}}}) {
    const auto grid = theme::Make<CenteredGridLayoutGroup>(_canvas, "Grid").Size(each.width, 600);
    for (int i = 0; i < each.children; ++i) theme::Box(grid, "Cell");
    RunFrames();
    EXPECT_EQ(grid.GetObject().Child(0).Position(), each.first) << each.children << " in " << each.width;
    EXPECT_EQ(grid.GetObject().Child(each.children - 1).Position(), each.last);
  }
}

TEST_F(WidgetTest, ACopiedGridOrSafeAreaKeepsTheSettingsMadeSinceItsTemplate) {
  Object& original = _canvas.AddChild("Grid", [](Object& made) { made.Add<CenteredGridLayoutGroup>(); });
  auto& grid = *original.Find<CenteredGridLayoutGroup>();
  // These settings are made after the builder has run, so a copy that merely ran the builder again
  // would miss them.
  grid.SetCellSize({40, 60});
  grid.SetSpacing({5, 7});
  grid.SetAutoCalculateColumns(false);
  grid.SetMinColumns(2);
  grid.SetMaxColumns(3);
  grid.SetPadding(Padding::All(9));
  const auto& copy = *original.Clone(_canvas).Find<CenteredGridLayoutGroup>();
  EXPECT_EQ(copy.CellSize(), Vec2(40, 60));
  EXPECT_EQ(copy.Spacing(), Vec2(5, 7));
  EXPECT_FALSE(copy.AutoCalculateColumns());
  EXPECT_EQ(copy.MinColumns(), 2);
  EXPECT_EQ(copy.MaxColumns(), 3);
  EXPECT_EQ(copy.GetPadding(), Padding::All(9));

  // Asleep, since an awake one asks the player's progress whether to keep room for the banner.
  Object& area = _canvas.AddChild("Safe", [](Object& made) {
    made.SetActive(false);
    made.Add<SafeAreaHandler>();
  });
  area.Find<SafeAreaHandler>()->offsetForAd = false;
  area.Find<SafeAreaHandler>()->lockMaxY = true;
  const auto& copiedArea = *area.Clone(_canvas).Find<SafeAreaHandler>();
  EXPECT_FALSE(copiedArea.offsetForAd);
  EXPECT_TRUE(copiedArea.lockMaxY);
}

TEST_F(WidgetTest, AStateReachesOnlyTheHandlersOfItsGroup) {
  const auto outer = theme::Make<ObjectStateHandler>(_canvas, "Outer");
  const auto same = theme::Make<Image>(outer, "Same");
  const auto foreign = theme::Make<Image>(outer, "Foreign");
  outer->objs = {same, foreign};
  outer->_withChildren = true;
  // This handler keeps its default group, which has to match that of the outer one for the state
  // to reach it.
  auto& inner = same.Add<ImageStateHandler>();
  // With a single sprite, state 0 is the only one inside the array. State 1 falls outside and
  // disables the image.
  inner.sprites = {Sprite("ui/star")};
  inner._deactiveWhenOutOfArray = true;
  foreign.Add<ImageStateHandler>().group = 1;

  outer->SetState(0);
  EXPECT_TRUE(same->IsRunning());
  EXPECT_FALSE(foreign.GetObject().IsActiveSelf());
  // State 1 picks the foreign object from the outer list, yet its own handler still reports -1,
  // the value of one that was never given a state, because its group differs.
  outer->SetState(1);
  EXPECT_FALSE(same->IsEnabled());
  EXPECT_EQ(foreign.GetObject().Get<StateHandler>().CurrentState(), -1);
}

TEST_F(WidgetTest, AButtonThatIsNotInteractiveStillClicksButDoesNotPulse) {
  const auto button = theme::BareButton(_canvas, "Button");
  int clicks = 0;
  button->onClick.Subscribe({}, [&] { ++clicks; });
  const auto scaleAfterClick = [&] {
    button->onClick.Emit();
    // The scale is read 150 ms into the pulse, when it stands at 1.15. The further second lets the
    // pulse finish, so that the next click starts from a scale of 1.
    RunFor(150ms);
    const float scale = button.GetObject().LocalScale().x;
    RunFor(1s);
    return scale;
  };

  EXPECT_NEAR(scaleAfterClick(), 1.15f, 1e-3f);
  button.GetObject().Get<UI::Core::UIButton>().SetInteract(false);
  EXPECT_EQ(scaleAfterClick(), 1);
  // Both clicks are counted, including the one made while interaction was off.
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, AFittedBackgroundIsAsHighAsTheScreen) {
  // One tall screen and one much wider for its height, so that the fit is tried at two
  // proportions.
  for (const Vec2Int size : {Vec2Int(540, 1170), Vec2Int(768, 1024)}) {
    Screen::SetDevice({.size = size});
    const auto background = theme::Make<Image>(_canvas, "Background");
    background->SetSprite(Sprite("ui/badge"));
    background->SetNativeSize();
    background.Add<FitScreen>();
    EXPECT_NEAR(RectOf(background.GetObject()).CanvasRect().Size().y, Canvas::Size().y, 0.01f) << size.y;
  }
}

// The banner's room and its strip both follow the player's advertisements, and the strip the level's rules.
TEST_F(WidgetTest, TheBannersRoomAndStripGoWhenTheAdvertisementsDo) {
  using namespace Modules::Advertisement;
  Screen::SetDevice({.size = {540, 1170}, .bottomInset = 30});
  Modules::Progress::ProgressManager::Instance().Init(std::make_unique<GameProgressTracker>());
  auto rules = std::make_shared<AdConfig>();
  rules->configPresets = {{.bannerAdLevelStart = 5}};
  AdManager::Instance().adConfig = rules;
  // One level below the start of the banner, so the strip is hidden at first while its room is
  // already kept.
  PlayerSave::Get<ProgressData>().level = 4;

  const auto area = theme::Make<SafeAreaHandler>(_canvas, "Safe");
  const auto holder = theme::Make<ADBannerPlaceHolder>(_canvas, "Banner");
  const Image& strip = theme::Make<Image>(holder, "Strip").GetObject().Get<Image>();
  const float safeBottom = 30.0f / 1170;
  const auto bottom = [&] { return RectOf(area.GetObject()).AnchorMin().y; };
  holder->OnUpdated();
  EXPECT_NEAR(bottom(), safeBottom + SafeAreaHandler::s_adOffset / Canvas::Size().y, 1e-5f);
  EXPECT_FALSE(strip.IsEnabled());

  PlayerSave::Get<ProgressData>().level = 5;
  // The level was changed directly in the save, so the holder is told to look again by hand.
  holder->OnUpdated();
  EXPECT_TRUE(strip.IsEnabled());

  RewardHandler::GrantReward("shop", "paid", Enum::ResourceType::RemoveAdToken, 1);
  // Neither a frame nor OnUpdated comes between the grant and these checks, so both widgets must
  // respond during the grant itself.
  EXPECT_NEAR(bottom(), safeBottom, 1e-5f);
  EXPECT_FALSE(strip.IsEnabled());
}

}  // namespace
}  // namespace Game::MainGame
