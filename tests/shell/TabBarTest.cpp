/*
 * Builds a bar of three tabs in code, each a page paired with a button, and drives it by calling
 * OnSelected on the buttons. After each choice the tests let the motions run out and compare
 * pages, button states, scales and layout with the tab that should have won. The bar starts on the
 * middle tab without being told to.
 */
#include "engine/ui/Canvas.h"
#include "shell/widgets/ObjectStateHandler.h"
#include "shell/widgets/TabButton.h"
#include "shell/widgets/TabController.h"
#include "support/EngineTest.h"

using namespace Game::MainGame;

namespace {

struct Page : ITab {
  void SetUp() override { GetObject().SetActive(true); }
  void Hide() override { GetObject().SetActive(false); }
};

class TabBarTest : public EngineTest {
 protected:
  static constexpr float WIDTH = 900;

  TabBarTest() {
    Object::Create("Bar", [this](Object& root) {
      root.Add<Canvas>();
      _bar = root.Add<TabController>();
      Object& holder = root.AddChild("Buttons");
      RectOf(holder).SetSize({WIDTH, 100});
      for (int i = 0; i < 3; ++i) AddTab(root.AddChild("Page"), holder.AddChild("Button"), i);
    });
  }

  void AddTab(Object& page, Object& object, int index) {
    _pages.emplace_back(page.Add<Page>());
    page.SetActive(false);
    RectOf(object);
    object.Add<ObjectStateHandler>();
    auto& button = object.Add<TabButton>();
    button._index = index;
    button._mainImg = object.Add<Image>(Sprite("ui/coin"));
    button._showMotion = Motion::Scale(object, 1.2f, 100ms, Ease::Linear);
    button._hideMotion = Motion::Scale(object, 1, 100ms, Ease::Linear);
    _buttons.emplace_back(button);
  }

  void ExpectSettledOn(int selected) {
    // Longer than the 100ms scale motions, so the checks below see the bar at rest.
    RunFor(300ms);
    const float picture = Sprite("ui/coin").Size().x;
    float left = -WIDTH / 2;
    for (int i = 0; i < 3; ++i) {
      const Object& button = _buttons[i]->GetObject();
      // The chosen button is as wide as its picture and the other two share the rest. With a
      // picture 200 wide they get (900 - 200) / 2 = 350 each, and for tab 1 the centres lie at
      // -275, 0 and 275.
      const float width = i == selected ? picture : (WIDTH - picture) / 2;
      EXPECT_EQ(_pages[i]->GetObject().IsActiveSelf(), i == selected);
      EXPECT_EQ(button.Get<StateHandler>().CurrentState(), i == selected ? 1 : 0);
      EXPECT_FLOAT_EQ(button.LocalScale().x, i == selected ? 1.2f : 1);
      EXPECT_NEAR(RectOf(*_buttons[i]).Size().x, width, 0.01f);
      EXPECT_NEAR(RectOf(*_buttons[i]).AnchoredPosition().x, left + width / 2, 0.01f);
      left += width;
    }
  }

  Handle<TabController> _bar;
  std::vector<Handle<Page>> _pages;
  std::vector<Handle<TabButton>> _buttons;
};

TEST_F(TabBarTest, BeginsInTheMiddleAndIgnoresAChoiceWhileMoving) {
  ExpectSettledOn(1);
  _buttons[0]->OnSelected();
  RunFrames(3);
  // Three frames into the move this choice is dropped, not queued, so the bar settles on 0. The
  // same call works once the bar is at rest.
  _buttons[2]->OnSelected();
  ExpectSettledOn(0);
  _buttons[2]->OnSelected();
  ExpectSettledOn(2);
}

TEST_F(TabBarTest, KeepsItsTabWhenHiddenInTheMiddleOfAMove) {
  ExpectSettledOn(1);
  _buttons[0]->OnSelected();
  RunFrames(3);
  // Switching the bar off cuts the move short. Back on, it has to end at the tab already chosen,
  // with its layout complete.
  _bar->GetObject().SetActive(false);
  _bar->GetObject().SetActive(true);
  ExpectSettledOn(0);
}

}  // namespace
