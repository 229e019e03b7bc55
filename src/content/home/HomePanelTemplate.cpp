/*
 * Builds the home screen: three screens in one strip, a navigation bar with a tab for each, and
 * the coins and settings button on top. The middle screen holds the logo and the play button; the
 * outer two show the same locked notice. Tabs and screens are matched by their position in two
 * lists of the navigation manager, so both must keep the same length and order.
 */
#include "content/home/HomeTemplates.h"
#include "content/launch/LaunchContent.h"
#include "content/rewards/RewardTemplates.h"
#include "content/theme/Theme.h"
#include "engine/animation/SkeletonGraphic.h"
#include "shell/home/BottomNavManager.h"
#include "shell/home/HomePanel.h"
#include "shell/hud/CurrentLevelView.h"

namespace Game::MainGame {
namespace {

constexpr float TOP_ROW = -120;
constexpr float BAR_HEIGHT = 220;
// The bar and its highlight reach this far below the safe area, so that no gap shows under them.
constexpr float OVERHANG = 300;
constexpr Color BAR_COLOR = Color::Rgb(0x1b1850);
constexpr Color IDLE_ICON = Color::Rgb(0x7a74b8);

theme::Widget<RectTransform> AddMainScreen(Object& strip, HomePanel& panel) {
  const auto screen = theme::Box(strip, "MainScreen").Stretch();
  AddLogo(screen)->skeleton.Play("idle", /*loop=*/true);
  // Anchored at a quarter of the screen's height, so the button keeps its relative place on tall
  // and short screens.
  const auto playSpot = theme::Box(screen, "PlaySpot").At({0.5f, 0.25f});
  theme::Breathe(playSpot, 1.04f);
  // The label gets the level view, so the play button itself tells which level comes next.
  theme::HeroButton(playSpot, {"Play", panel, &HomePanel::Play}).Part<Text>("Label").Add<CurrentLevelView>();
  return screen;
}

// Makes a new screen at every call; the two outer tabs need one each, as an object has a single
// parent.
theme::Widget<RectTransform> AddLockedScreen(Object& strip) {
  const auto screen = theme::Box(strip, "LockedScreen").Stretch();
  const auto emblem = theme::Box(screen, "Emblem").At(theme::CENTER, {0, 230});
  // Just the rays turn; badge and lock are siblings, not children, and stay upright.
  theme::Spin(theme::Picture(emblem, "sunburst").Size(820).Tinted(theme::MIST.WithAlpha(0.25f)), 30s);
  theme::Picture(emblem, theme::Art("badge", theme::ORANGE)).Size(400);
  theme::Picture(emblem, "lock").Size(230).At(theme::CENTER, {0, 10});
  theme::Label(screen, "home.locked.title", theme::TITLE).Size(900, 160).At(theme::CENTER, {0, -170});
  theme::Label(screen, "home.locked.body", theme::Wrapped(theme::Plain(52)))
      .Size(800, 150)
      .At(theme::CENTER, {0, -330});
  return screen;
}

void AddNavButton(BottomNavManager& nav, std::string_view art, std::string key) {
  // The list's present length is this button's index, so the button must be appended below before
  // the next one is made. The three calls get 0, 1 and 2, and the index travels with the click.
  const int index = static_cast<int>(nav.listButtons.size());
  const std::string name = "OnButtonNavHomeClicked" + std::to_string(index);
  const auto button =
      theme::BareButton(nav.GetObject(), {name, nav, &BottomNavManager::OnButtonNavHomeClicked, index});
  const auto third = static_cast<float>(index);
  // Anchors give the tab a third of the bar at any width: index 1 spans 1/3 to 2/3. A fourth tab
  // would fall outside the bar unless the divisor changed.
  RectOf(button.Stretch()).SetAnchors({third / 3, 0}, {(third + 1) / 3, 1});

  // The selected look starts hidden and the plain icon visible, so a new tab is unselected until
  // SetActive is called.
  const auto selected = theme::Box(button, "Active").Hidden();
  theme::Picture(selected, art).Size(140).At(theme::CENTER, {0, 44});
  theme::Label(selected, std::move(key), theme::Plain(46)).Size(300, 60).At(theme::CENTER, {0, -62});

  auto& looks = button.Add<BottomNavHome>();
  looks.active = selected;
  looks.inactive = theme::Picture(button, art).Named("Inactive").Size(112).Tinted(IDLE_ICON);
  nav.listButtons.emplace_back(looks);
}

BottomNavManager& AddBottomNav(Object& parent) {
  const auto nav =
      theme::Make<BottomNavManager>(parent, "BottomNav").Across(theme::BOTTOM, BAR_HEIGHT / 2, BAR_HEIGHT);
  theme::Fill(nav, BAR_COLOR).Stretch({.bottom = -OVERHANG});
  // 220 + 36 + 300 = 556. With its centre at 278 - 300 = -22 the highlight runs from -300 to 256,
  // standing 36 above the bar.
  constexpr float highlightHeight = BAR_HEIGHT + 36 + OVERHANG;
  // Added before the tabs, so that icons and captions are drawn over it.
  nav->buttonMove = theme::Rounded(nav, Color::Rgb(theme::PURPLE.base))
                        .Named("Highlight")
                        .Size(360, highlightHeight)
                        .At(theme::BOTTOM, {0, highlightHeight / 2 - OVERHANG});
  // Runs slightly past the goal, to 1.04 at 0.7 of the time, and settles on 1 at the end.
  nav->_animationCurve = {{0, 0, 3}, {0.7f, 1.04f}, {1, 1}};
  AddNavButton(*nav, "lock", "home.tab.locked");
  AddNavButton(*nav, "home", "home.tab.home");
  AddNavButton(*nav, "lock", "home.tab.locked");
  // Index 1 is the home tab, which must match the main screen's place in listScreens; the button
  // has to exist before this line.
  nav->listButtons[1]->SetActive(true);
  return *nav;
}

}  // namespace

void BuildHomePanel(Object& root) {
  auto& panel = theme::AddPanel<HomePanel>(root, theme::Entrance::AtOnce);
  // Nobody shows the first home screen: it is there as soon as it is made.
  root.SetActive(true);
  theme::Backdrop(root);

  const auto safe = theme::SafeBox(root, /*aboveBanner=*/false);
  const auto strip = theme::Box(safe, "Screens").Stretch();
  // Made after the strip, so the bar is drawn over the screens.
  auto& nav = AddBottomNav(safe);
  nav.totalScreen = strip;
  nav.listScreens = {AddLockedScreen(strip), AddMainScreen(strip, panel), AddLockedScreen(strip)};

  // Coins and settings belong to the safe box, not to the strip, so they stay in place when the
  // strip moves.
  AddCoinCounter(safe).At(theme::TOP_LEFT, {190, TOP_ROW});
  theme::IconButton(safe, {"Setting", panel, &HomePanel::Setting}, "gear")
      .Size(124)
      .At(theme::TOP_RIGHT, {-98, TOP_ROW});
}

}  // namespace Game::MainGame
