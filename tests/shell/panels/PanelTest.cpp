/*
 * Follows panels from creation through showing and closing to their removal, as PanelManager and
 * Panel share the work. The fixture registers templates under short addresses, and Open creates a
 * panel from one and shows it. Closing usually takes time, so most tests run the clock for a
 * second before looking at the outcome. A Handle turns false once its panel is destroyed, which is
 * how the tests tell a hidden panel from one that is gone.
 */
#include <gmock/gmock.h>

#include "content/theme/Theme.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Catalogue.h"
#include "shell/panels/AnimatorHandler.h"
#include "shell/panels/Panel.h"
#include "shell/panels/PanelFadeAnimation.h"
#include "shell/panels/PanelManager.h"
#include "support/EngineTest.h"

namespace Game::MainGame {
namespace {

using testing::ElementsAre;

// Makes the two choice methods public so that the tests can call them.
class Plain : public Panel {
 public:
  using Panel::GiveChoiceBack;
  using Panel::TakeChoice;
};

class Other : public Panel {};

// Throws from Close, to show that one failing panel does not stop the rest from closing.
class Stubborn : public Panel {
 public:
  void Close() override { throw std::runtime_error("stubborn"); }
};

// Throws while being prepared, so the manager must not list it.
class Unready : public Panel {
 public:
  void PostInit() override { throw std::runtime_error("unready"); }
};

class PanelTest : public EngineTest {
 protected:
  PanelTest() {
    Object::Create("Panels", [](Object& root) {
      root.Add<Canvas>();
      root.Add<PanelManager>();
    });
    Register<Plain>("Plain");
    Register<Other>("Other");
    Register<Stubborn>("Stubborn");
    // The one template with an animated entrance and a button. Those made by Register appear at
    // once.
    Catalogue::AddTemplate("PopUp", [](Object& root) {
      theme::AddPanel<Plain>(root);
      theme::Box(root, "Content").Add<Button>();
    });
  }

  template <class T>
  static void Register(const char* address) {
    Catalogue::AddTemplate(address, [](Object& root) { theme::AddPanel<T>(root, theme::Entrance::AtOnce); });
  }

  template <class T = Plain>
  Handle<T> Open(const char* address) {
    // CreateAsync does not show the panel; a test that needs one never shown calls it directly.
    const Handle<T> panel = Await(PanelManager::CreateAsync<T>(address));
    panel->Show();
    return panel;
  }
};

TEST_F(PanelTest, APopUpClosesOnceTakesNoInputMeanwhileAndIsDestroyed) {
  const auto panel = Open("PopUp");
  int closes = 0;
  panel->onClosed.Subscribe({}, [&] { ++closes; });
  RunFor(1s);
  const Object& content = *panel->GetObject().FindChild("Content");
  EXPECT_EQ(panel->GetObject().Get<CanvasGroup>().Alpha(), 1);
  EXPECT_EQ(content.LocalScale(), Vec2(1));

  panel->Close();
  // The second call must change nothing: onClosed fires once, and only after the closing motion.
  // WaitForClose is done and the button is dead from the first call on.
  panel->Close();
  EXPECT_TRUE(panel->WaitForClose().IsDone());
  EXPECT_FALSE(content.Get<Button>().IsInteractable());
  EXPECT_EQ(closes, 0);

  RunFor(1s);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(panel);
  EXPECT_EQ(PanelManager::Instance().GetPanel<Plain>(), nullptr);
}

TEST_F(PanelTest, AKeptPanelComesBackTakingInputAndClosesAgain) {
  const auto panel = Open("PopUp");
  // Without this the panel would be destroyed at the end of its first Close, and the handle would
  // be empty in the loop.
  panel->destroyOnDeactive = false;
  const Button& button = panel->GetObject().FindChild("Content")->Get<Button>();
  for (int round = 0; round < 2; ++round) {
    panel->Close();
    RunFor(1s);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->GetObject().IsActiveSelf()) << round;
    panel->Show();
    RunFor(1s);
    EXPECT_TRUE(button.IsInteractable()) << round;
    // Closing blocks the choice, so it has to be free again after Show. It is given back to leave
    // the next round a clean start.
    EXPECT_TRUE(panel->TakeChoice()) << round;
    panel->GiveChoiceBack();
  }
}

TEST_F(PanelTest, OnlyAShownPanelAnnouncesItsHiding) {
  std::vector<std::string> hidden;
  PanelManager::OnPanelHiddenEvent().Subscribe(
      {}, [&](Panel& panel) { hidden.push_back(panel.GetObject().Name()); });
  const auto unseen = Await(PanelManager::CreateAsync<Other>("Other"));
  // Never shown, so it is destroyed without the hidden event, which listeners would otherwise get
  // for a panel nobody saw.
  unseen->Close();
  RunFor(1s);
  EXPECT_FALSE(unseen);
  EXPECT_THAT(hidden, testing::IsEmpty());

  Open("Plain")->Close();
  RunFor(1s);
  EXPECT_EQ(hidden.size(), 1);
}

TEST_F(PanelTest, APanelTakesOneChoice) {
  const auto panel = Open("PopUp");
  EXPECT_TRUE(panel->TakeChoice());
  EXPECT_FALSE(panel->TakeChoice());
  panel->GiveChoiceBack();
  EXPECT_TRUE(panel->TakeChoice());

  panel->Close();
  // Giving the choice back does not reopen it on a closing panel, so a late callback cannot start
  // a second action.
  panel->GiveChoiceBack();
  EXPECT_FALSE(panel->TakeChoice());
}

TEST_F(PanelTest, APanelDestroyedWhileItAnimatesLogsNothing) {
  const auto panel = Open("PopUp");
  RunFrames(3);
  panel->Close();
  // Destroys the panel while both its entrance and its closing may still be under way. Whatever
  // waits on those motions has to end quietly.
  panel->Destroy();
  RunFor(1s);
  EXPECT_THAT(TakeFailures(), testing::IsEmpty());
}

TEST_F(PanelTest, AnAnimatorLeadsTheCloseAndHideNoDestroyKeepsThePanelOnlyOnce) {
  const auto panel = Open("Plain");
  panel->GetObject().SetActive(false);
  auto& animator = panel->GetObject().Add<Animator>();
  animator.AddState("Open");
  // With an animator present the panel leaves when this state calls Deactive, 100ms in. Until then
  // it stays active, as the check right after HideNoDestroy shows.
  animator.AddState("Close", [panel] { return Motion::Call([panel] { panel->Deactive(); }).After(100ms); });
  animator.AddTransition({.to = "Close", .trigger = "Close"});

  panel->Show();
  panel->HideNoDestroy();
  EXPECT_TRUE(panel->GetObject().IsActiveSelf());
  RunFor(1s);
  EXPECT_FALSE(panel->GetObject().IsActiveSelf());

  panel->Show();
  // The earlier HideNoDestroy kept the panel for that one hiding; an ordinary Close now destroys
  // it.
  panel->Close();
  RunFor(1s);
  EXPECT_FALSE(panel);
}

TEST_F(PanelTest, CloseAllGoesUpwardsPastExcludedAndFailingPanels) {
  std::vector<std::string> hidden;
  PanelManager::OnPanelHiddenEvent().Subscribe(
      {}, [&](Panel& panel) { hidden.push_back(panel.GetObject().Name()); });
  // Both are of type Plain, so they get names to make the order visible.
  Open("Plain")->GetObject().SetName("Bottom");
  Open<Stubborn>("Stubborn");
  Open<Other>("Other");
  Open("Plain")->GetObject().SetName("Top");

  PanelManager::Instance().CloseAll({typeid(Other)});
  // Bottom goes before Top. The excluded Other stays, and the exception from Stubborn is reported
  // as a failure while the loop carries on.
  EXPECT_THAT(hidden, ElementsAre("Bottom", "Top"));
  EXPECT_THAT(TakeFailures(), ElementsAre("stubborn"));
}

TEST_F(PanelTest, QueuedPanelsComeOneAfterAnotherAlsoPastAMissingOne) {
  // The last argument puts the panel in the queue: a request waits until the one before it has
  // closed.
  const auto first = PanelManager::CreateAsync<Plain>("Plain", true);
  const auto missing = PanelManager::CreateAsync<Plain>("Nowhere", true);
  const auto last = PanelManager::CreateAsync<Other>("Other", true);
  Await(first)->Show();
  RunFor(1s);
  EXPECT_FALSE(last.IsDone());

  first.Result()->Close();
  // The missing address fails its own task but must give up its turn, or the last panel would
  // never come.
  EXPECT_THROW(Await(missing), std::runtime_error);
  EXPECT_TRUE(Await(last));
}

TEST_F(PanelTest, AFadeOpenedTwiceComesBackToItsPlaceAndCloses) {
  const auto view = theme::Fill(PanelManager::Instance().GetObject(), Color::WHITE.WithAlpha(0.5f));
  auto& fade = view.Add<PanelFadeAnimation>();
  fade.Show();
  // A second Show during the first must not take the half-moved state as the place to return to.
  // The view ends at its own alpha of 0.5, not at 1.
  fade.Show();
  RunFrames(12);
  EXPECT_FALSE(fade.IsOpenning());
  EXPECT_EQ(view.GetObject().LocalPosition(), Vec2(0));
  EXPECT_NEAR(view->Alpha(), 0.5f, 0.01f);

  bool closed = false;
  fade.Close([&] { closed = true; });
  // The callback comes with the tenth frame after Close and not one sooner.
  RunFrames(9);
  EXPECT_FALSE(closed);
  RunFrames();
  EXPECT_TRUE(closed);
  EXPECT_NEAR(view->Alpha(), 0, 0.01f);
}

TEST_F(PanelTest, PanelsPlacedInTheSceneAreKnownButNotShownAndABrokenOneIsLeftOut) {
  Object::Create("Placed", [](Object& root) {
    root.Add<Canvas>();
    root.AddChild("Ready", [](Object& child) { child.Add<Other>(); });
    root.AddChild("Broken", [](Object& child) { child.Add<Unready>(); });
    // Added after its children, so they are already there when the manager looks for panels in the
    // scene.
    root.Add<PanelManager>();
  });
  PanelManager& manager = PanelManager::Instance();
  EXPECT_EQ(manager.GetObject().Name(), "Placed");
  const Handle<Other> placed = manager.GetPanel<Other>();
  ASSERT_TRUE(placed);
  EXPECT_EQ(manager.GetPanel<Unready>(), nullptr);
  EXPECT_THAT(TakeFailures(), ElementsAre("unready"));

  // A panel placed in the scene was never shown through the manager, so CloseAll leaves it alone.
  manager.CloseAll();
  RunFor(1s);
  EXPECT_TRUE(placed);
  EXPECT_TRUE(placed->GetObject().IsActiveSelf());
}

TEST_F(PanelTest, ATriggerWithoutAnAnimatorIsLogged) {
  auto& relay = Object::Create("Relay").Add<AnimatorHandler>();
  relay.SetTrigger("Close");
  EXPECT_EQ(Logged("AnimatorHandler is null"), 1);
  EXPECT_THAT(TakeFailures(), testing::IsEmpty());
}

}  // namespace
}  // namespace Game::MainGame
