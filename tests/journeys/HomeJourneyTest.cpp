/*
 * Walks through the home screen and the panels opened from it: the way into a level, the settings,
 * the navigation bar, the banner, short messages and the offline pop-up. Each test launches its
 * own player, since a new one is sent straight into level 1 while a returning one stays until Play
 * is pressed. State is read from the panels themselves, while device effects such as vibrations,
 * opened links and the network go through the headless device. Several tests depend on exact
 * waits, chosen to fall between two timer events.
 */
#include <algorithm>

#include "ads_analytics/advertisement/AdManager.h"
#include "engine/assets/Catalogue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioToggleButton.h"
#include "journeys/Journey.h"
#include "platform/device/Application.h"
#include "platform/device/HeadlessDevice.h"
#include "shell/flow/CommonAction.h"
#include "shell/home/BottomNavManager.h"
#include "shell/home/HomePanel.h"
#include "shell/home/InternetPanel.h"
#include "shell/home/QuickMessagePanel.h"
#include "shell/home/SettingPanel.h"
#include "shell/panels/Key.h"
#include "shell/panels/OpenPanel.h"
#include "shell/widgets/ADBannerPlaceHolder.h"

using namespace Game::MainGame;
using Game::Modules::Advertisement::AdManager;
using Game::Modules::Advertisement::PlacementType;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class HomeJourney : public Journey {
 protected:
  void OpenSettings() {
    _game->Press("HomePanel", "Setting");
    AwaitPanel("SettingPanel");
  }

  int Count(const std::string& panel) const {
    return static_cast<int>(std::ranges::count(State().panels, panel));
  }

  // Names the switches whose "on" look is active, in the order the search finds them. Along the
  // way it checks that the two looks of a switch are never both shown or both hidden.
  static std::vector<std::string> SwitchesThatLookOn() {
    std::vector<std::string> names;
    const Object& panels = PanelManager::Instance().GetObject();
    for (const auto* toggle : panels.FindAllInChildren<DUZ::Audio::AudioToggleButton>()) {
      EXPECT_NE(toggle->_on->IsActiveSelf(), toggle->_off->IsActiveSelf());
      if (toggle->_on->IsActiveSelf()) names.push_back(toggle->GetObject().Name());
    }
    return names;
  }

  static bool IsBannerReady() { return AdManager::Instance().IsAdReady(PlacementType::Banner); }
  static bool IsBannerUp() { return AdManager::Instance().IsAdShowing(PlacementType::Banner); }

  // The first flag decides whether the player gets a close button, the second whether the pop-up
  // closes by itself once a poll finds a network.
  void ShowOffline(bool canClose, bool closeWhenConnected) {
    OpenPanel<InternetPanel>(Key::INTERNET_PANEL, &InternetPanel::SetUp, canClose, closeWhenConnected);
    _game->Until("InternetPanel");
  }
};

TEST_F(HomeJourney, ANewPlayerNeverStaysAtHome) {
  LaunchWith({.level = 1});
  AwaitGone("HomePanel");
  AwaitUncovered();
  _game->Wait(1s);
  EXPECT_EQ(State().loaded, 1);

  // Going home by force does not hold a new player there either: the panel appears and goes again
  // without a press.
  ASSERT_TRUE(CommonAction::GoHome(nullptr));
  _game->Until("HomePanel");
  AwaitGone("HomePanel");
}

TEST_F(HomeJourney, AReturningPlayerStaysUntilPlayIsPressed) {
  LaunchWith({.level = 3});
  _game->Wait(3s);
  EXPECT_THAT(State().panels, ElementsAre("HomePanel"));
  EXPECT_EQ(State().loaded, std::nullopt);

  _game->Press("HomePanel", "Play");
  AwaitGone("HomePanel");
  AwaitUncovered();
  EXPECT_EQ(State().loaded, 3);
}

TEST_F(HomeJourney, TheSwitchesLastAcrossARestart) {
  LaunchWith({.level = 3});
  OpenSettings();
  EXPECT_THAT(SwitchesThatLookOn(), ElementsAre("Sound", "Music", "Vibration"));
  _game->Press("SettingPanel", "Sound");
  _game->Press("SettingPanel", "Vibration");
  EXPECT_THAT(SwitchesThatLookOn(), ElementsAre("Music"));

  // Cleared so that the list holds just what the next press causes. Vibration is off by now, so
  // that press must add nothing.
  Platform::GetHeadlessDevice().vibrations.clear();
  _game->Press("SettingPanel", "Close");
  EXPECT_THAT(Platform::GetHeadlessDevice().vibrations, testing::IsEmpty());

  Relaunch();
  OpenSettings();
  EXPECT_THAT(SwitchesThatLookOn(), ElementsAre("Music"));
  // Each press flips a switch: Music goes off and Sound comes back on. Vibration, turned off
  // before the first restart, stays off through the second.
  _game->Press("SettingPanel", "Music");
  _game->Press("SettingPanel", "Sound");

  Relaunch();
  OpenSettings();
  EXPECT_THAT(SwitchesThatLookOn(), ElementsAre("Sound"));
}

TEST_F(HomeJourney, TheSettingsOpenOnceAndShowTheVersionAndThePolicy) {
  LaunchWith({.level = 3});
  // OpenSettings presses the button a second time, and the two presses must still give one panel.
  _game->Press("HomePanel", "Setting");
  OpenSettings();
  ASSERT_EQ(Count("SettingPanel"), 1);
  EXPECT_EQ(PanelManager::Instance().GetPanel<SettingPanel>()->version->GetText(),
            "Version: " + Platform::Application::Version() + "_v" +
                std::to_string(Platform::Application::VersionCode()));
  _game->Press("SettingPanel", "Policy");
  EXPECT_THAT(Platform::GetHeadlessDevice().links, ElementsAre(testing::EndsWith("/privacy")));

  _game->Press("SettingPanel", "Close");
  AwaitGone("SettingPanel");
  _game->Press("HomePanel", "Play");
  AwaitGone("HomePanel");
}

TEST_F(HomeJourney, SettingsThatCannotBeMadeLeaveTheButtonsWorking) {
  LaunchWith({.level = 3});
  Catalogue::AddTemplate("SettingPanel", [](Object&) { throw std::runtime_error("a broken template"); });
  _game->Press("HomePanel", "Setting");
  _game->Wait(1s);
  // Takes the expected failure and checks its text. Play must still work afterwards, so the failed
  // panel may not leave the buttons locked.
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("a broken template")));

  _game->Press("HomePanel", "Play");
  AwaitGone("HomePanel");
}

TEST_F(HomeJourney, TheNavigationBringsEachScreenToTheMiddle) {
  // Pairs a screen size with the canvas width it leads to, one tall phone shape and one squarer
  // tablet shape, as the positions below are in canvas units.
  for (const auto& [size, width] : {std::pair{Vec2Int(540, 1170), 1080.0f}, {{768, 1024}, 1440.0f}}) {
    _options.size = size;
    LaunchWith({.level = 3});
    const auto& nav = *PanelManager::Instance().GetObject().FindInChildren<BottomNavManager>();
    EXPECT_TRUE(nav.listButtons[1]->active->IsActiveSelf());

    // The bar starts on 1, so this order goes to one end, across to the other and back to the
    // middle.
    for (const int chosen : {0, 2, 1}) {
      _game->Press("HomePanel", "OnButtonNavHomeClicked" + std::to_string(chosen));
      _game->Wait(300ms);
      // Positions count from the middle of the canvas. With a width of 1080 and 0 chosen, the
      // marker sits at 360 * -1 = -360, and screen 2 lies at 1.5 * 1080 * 2 = 3240, well outside
      // the view.
      EXPECT_NEAR(nav.buttonMove->CanvasRect().Center().x, width / 3 * float(chosen - 1), 0.1f);
      for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(nav.listScreens[i]->CanvasRect().Center().x, 1.5f * width * float(i - chosen), 0.1f);
        EXPECT_EQ(nav.listButtons[i]->active->IsActiveSelf(), i == chosen);
        EXPECT_EQ(nav.listButtons[i]->inactive->IsActiveSelf(), i != chosen);
      }
    }
  }
}

TEST_F(HomeJourney, ComingHomeTakesTheBannerAway) {
  LaunchWith({.level = 20});
  // A level asks for its banner only once, so one has to be there by the time Play can be pressed.
  ASSERT_TRUE(IsBannerReady());
  PressPlay();
  _game->Until(IsBannerUp, "the banner");
  const Image& strip = ADBannerPlaceHolder::Instance()->GetObject().Get<Image>();
  EXPECT_TRUE(strip.IsEnabled());

  ASSERT_TRUE(CommonAction::GoHome(nullptr));
  _game->Until("HomePanel");
  AwaitUncovered();
  EXPECT_FALSE(IsBannerUp());
  EXPECT_FALSE(strip.IsEnabled());
}

TEST_F(HomeJourney, ARetriedBannerDoesNotStayOverTheNavigation) {
  WriteServiceFile("mediation.json", R"({"failLoads": 2})");
  LaunchWith({.level = 20});
  _game->Until(IsBannerReady, "a banner to load");
  // Leaves time for a banner to appear once it has loaded, so that its absence means something.
  _game->Wait(100ms);
  EXPECT_FALSE(IsBannerUp());
}

// As a retry or the end of an app-open advertisement would.
TEST_F(HomeJourney, ABannerThatComesBackIsTakenAwayAgain) {
  LaunchWith({.level = 20});
  _game->Until(IsBannerReady, "a banner to load");
  // The second round shows that the home screen goes on taking the banner away after it has done
  // so once.
  for (int round = 0; round < 2; ++round) {
    const Task<bool> shown = AdManager::Instance().ShowAd(PlacementType::Banner);
    _game->Until([&] { return shown.IsDone(); }, "the banner");
    _game->Wait(100ms);
    EXPECT_FALSE(IsBannerUp()) << "round " << round;
  }
}

TEST_F(HomeJourney, TheWaitForALateBannerEndsWithTheHomeScreen) {
  WriteServiceFile("mediation.json", R"({"failLoads": 4})");
  LaunchWith({.level = 20});
  // The task is kept so that the test can see when the wait ends.
  const Task<> waitForBanner =
      PanelManager::Instance().GetObject().FindInChildren<HomePanel>()->HideBannerAds();
  ASSERT_FALSE(waitForBanner.IsDone());
  PressPlay();
  // With no banner loaded yet, the wait can have ended only because the home screen was left.
  ASSERT_FALSE(IsBannerReady());
  EXPECT_TRUE(waitForBanner.IsDone());

  // A wait left over from the home screen would take this banner down again. The long limit allows
  // for the failed loads before it.
  AdManager::Instance().ShowAdWhenAvailable(PlacementType::Banner).Forget();
  _game->Until(IsBannerUp, "the banner", 120s);
  _game->Wait(1s);
  EXPECT_TRUE(IsBannerUp());
}

TEST_F(HomeJourney, EachMessageClosesOnItsOwnTimerAndTakesNoTouches) {
  LaunchWith({.level = 3});
  for (const std::string text : {"One", "Two"}) {
    QuickMessagePanel::Open(text);
    // The messages open 450 ms apart, so at about 900 ms both are up. After 500 ms more the first
    // has closed, while the second, about 950 ms old, is still there.
    _game->Wait(450ms);
  }
  EXPECT_EQ(Count("QuickMessagePanel"), 2);
  // A touch on a message goes to the screen beneath it.
  const Text& shown = *PanelManager::Instance().GetPanel<QuickMessagePanel>()->_text;
  const Object* touched = Canvas::Pick(RectOf(shown.GetObject()).ScreenCenter());
  // Nothing at all may lie under the point, so a null result is accepted as well.
  EXPECT_EQ(touched ? touched->FindInParents<QuickMessagePanel>() : nullptr, nullptr);
  _game->Wait(500ms);
  ASSERT_EQ(Count("QuickMessagePanel"), 1);
  EXPECT_EQ(PanelManager::Instance().GetPanel<QuickMessagePanel>()->_text->GetText(), "Two");

  OpenSettings();
  EXPECT_EQ(Count("QuickMessagePanel"), 0);
}

TEST_F(HomeJourney, TheOfflinePopUpStaysOnTopUntilAPollFindsANetwork) {
  LaunchWith({.level = 3});
  Platform::GetHeadlessDevice().isNetworkReachable = false;
  ShowOffline(false, true);
  OpenPanel("SettingPanel");
  // Two polls, a second and a half apart, find no network.
  _game->Wait(3200ms);
  EXPECT_THAT(State().buttons, Not(Contains("InternetPanel/Close")));
  // The pop-up lies on top and takes this press, which is why the settings are still shown at the
  // end.
  _game->Press("SettingPanel", "Close");

  Platform::GetHeadlessDevice().isNetworkReachable = true;
  _game->Wait(1s);
  // The third poll is not yet due.
  EXPECT_TRUE(_game->IsShown("InternetPanel"));
  // The third poll falls at about 4.5 s. The waits so far add up to 4.2 s, and this one takes them
  // to 5.2 s.
  _game->Wait(1s);
  EXPECT_FALSE(_game->IsShown("InternetPanel"));
  EXPECT_TRUE(_game->IsShown("SettingPanel"));
}

TEST_F(HomeJourney, TheOfflinePopUpThatDoesNotPollWaitsForThePlayer) {
  LaunchWith({.level = 3});
  for (const std::string button : {"Close", "CheckForInternet"}) {
    ShowOffline(true, false);
    // Longer than two polls would take, and the press that follows needs the pop-up to be there
    // still.
    _game->Wait(4s);
    _game->Press("InternetPanel", button);
    AwaitGone("InternetPanel");
  }
}

}  // namespace
