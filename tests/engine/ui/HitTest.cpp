/*
 * Sends touches at overlapping interface boxes and a world object and checks who receives them, in
 * what order, and when nobody does. The fixture's world picker answers every position with the
 * same Piece, so a touch the interface lets through shows up as a click there. Tests therefore
 * often add both click counts: a sum of 0 means the touch reached neither side.
 */
#include "engine/input/Pointers.h"
#include "engine/render/Drawing.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTest.h"
#include "support/SeenVertices.h"

namespace {

// Records what a world object is told. The count copied in Update shows how many clicks had
// already arrived by the time of the latest update, and the text keeps the order of the events.
struct Piece : Component, IPointerUpHandler, IPointerClickHandler {
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnPointerClick(const PointerEvent&) override {
    ++clicks;
    heard += "click ";
  }
  void Update() override { clicksAtUpdate = clicks; }

  std::string heard;
  int clicks = 0;
  int clicksAtUpdate = 0;
};

class HitTest : public UiTest {
 protected:
  HitTest() {
    Pointers::SetWorldPicker([this](Vec2) { return &_piece.GetObject(); });
    _button.onClick.Subscribe({}, [this] { ++_clicks; });
  }

  Piece& _piece = Object::Create("Piece").Add<Piece>();
  // These references are set up in the order they are declared, and the button needs the panel to
  // exist.
  Object& _panel = AddBox(_canvas, {0, 0}, {800, 800});
  Button& _button = AddBox(_panel, {0, 0}, {200, 100}).Add<Button>();
  int _clicks = 0;
};

TEST_F(HitTest, TheUiTakesATouchBeforeTheWorldAndBothBeforeTheUpdates) {
  _finger.Down(At(90, 40));
  EXPECT_TRUE(Pointers::IsTakenByUi(0));
  _finger.Up();
  EXPECT_EQ(_clicks, 1);
  EXPECT_EQ(_piece.clicks, 0);

  // The button ends 100 from the middle, so 110 misses it. The panel around it has nothing that
  // takes touches, and the world gets the tap.
  _finger.Tap(At(110, 40));
  EXPECT_EQ(_clicks, 1);
  EXPECT_EQ(_piece.clicksAtUpdate, 1);
  EXPECT_EQ(_piece.heard, "up click ") << "A touch lets go before its click is told.";
}

TEST_F(HitTest, AClickNeedsTheSameTargetAtBothEnds) {
  _finger.Down(At(0, 0)).Move(At(300, 0)).Up();
  _finger.Down(At(300, 0)).Move(At(0, 0)).Up();
  _finger.Down(At(0, 0));
  EXPECT_TRUE(_button.IsPressed());
  // Cancelled touches must release the button without counting as a lift, which would click.
  Input::CancelTouches();
  RunFrames();
  EXPECT_FALSE(_button.IsPressed());
  EXPECT_EQ(_clicks + _piece.clicks, 0);

  // Leaving the button on the way does no harm, as the touch begins and ends on it.
  _finger.Down(At(0, 0)).Move(At(300, 0)).Move(At(20, 0)).Up();
  EXPECT_EQ(_clicks, 1);
}

TEST_F(HitTest, AButtonIsHeldUntilItsLastFingerLiftsAndLooksHeldOnlyWhileItAnswers) {
  Finger second(*_engine, 1);
  _finger.Down(At(0, 0));
  second.Down(At(20, 0));
  EXPECT_NE(_button.Tint(), Color::WHITE);
  _finger.Up();
  EXPECT_TRUE(_button.IsPressed());
  // Switched off while a finger holds it, the button must look idle at once although it is still
  // pressed.
  _button.SetInteractable(false);
  EXPECT_EQ(_button.Tint(), Color::WHITE);
  _button.SetInteractable(true);
  second.Up();
  EXPECT_FALSE(_button.IsPressed());
  EXPECT_EQ(_button.Tint(), Color::WHITE);
}

TEST_F(HitTest, AButtonThatGoesWhileItIsHeldClicksNothing) {
  _finger.Down(At(0, 0));
  _panel.Destroy();
  RunFrames();
  // The finger lifts where the button was. Neither the destroyed button nor the world object now
  // lying under the finger may take that for a click.
  _finger.Up();
  EXPECT_EQ(_clicks + _piece.clicks, 0);
}

TEST_F(HitTest, OnlyRaycastTargetsCoverAndAChildsTouchReachesItsButton) {
  Image& cover = AddBox(_canvas, {0, 0}, {400, 400}).Add<Image>();
  _finger.Tap(At(0, 0));
  EXPECT_EQ(_clicks, 1);

  cover.SetRaycastTarget(true);
  _finger.Tap(At(0, 0));
  // The cover now takes the touch and has no use for it, and the button below is its neighbour,
  // not its parent, so nothing clicks.
  EXPECT_EQ(_clicks, 1);

  cover.GetObject().SetParent(_button.GetObject());
  // This point lies outside the button's 200 by 100 but inside the cover. Being a child now, the
  // cover passes the touch up to the button.
  _finger.Tap(At(190, 190));
  EXPECT_EQ(_clicks, 2);
  EXPECT_EQ(_piece.clicks, 0);
}

TEST_F(HitTest, ALockedGroupSwallowsTouchesAndAnOpenOneLetsThemThrough) {
  auto& group = _panel.Add<CanvasGroup>();
  group.SetInteractable(false);
  _finger.Tap(At(0, 0));
  // The locked button does not click, but the group still blocks, so the touch does not fall
  // through to the world either.
  EXPECT_EQ(_clicks + _piece.clicks, 0);

  group.SetBlocksRaycasts(false);
  _finger.Tap(At(0, 0));
  EXPECT_EQ(_piece.clicks, 1);

  // A group that is switched off has no say, neither over touches nor over its buttons.
  group.SetBlocksRaycasts(true);
  group.SetEnabled(false);
  _finger.Tap(At(0, 0));
  EXPECT_EQ(_clicks, 1);
}

TEST_F(HitTest, CanvasesAreSortedByOrderWhereverTheyAreInTheTree) {
  Object& inner = _canvas.AddChild("Inner");
  auto& canvas = inner.Add<Canvas>(-1);
  Object& cover = AddBox(inner, {0, 0}, {400, 400});
  cover.Add<Button>();
  cover.Add<Image>();
  // Counted while both canvases are shown, to compare with at the end.
  const std::size_t shown = SeenVertices(Drawing::BuildFrame()).size();
  EXPECT_EQ(Canvas::Pick(At(0, 0)), &_button.GetObject());
  canvas.SetSortingOrder(1);
  EXPECT_EQ(Canvas::Pick(At(0, 0)), &cover);
  canvas.SetSortingOrder(0);
  EXPECT_EQ(Canvas::Pick(At(0, 0)), &cover) << "Of two with one order, the one placed last is on top.";
  inner.SetActive(false);
  EXPECT_EQ(Canvas::Pick(At(0, 0)), &_button.GetObject());
  // The order changes while the canvas is hidden. Showing it again must not enter it a second
  // time, which would raise the number of vertices.
  canvas.SetSortingOrder(2);
  EXPECT_EQ(Canvas::Pick(At(0, 0)), &_button.GetObject());
  inner.SetActive(true);
  EXPECT_EQ(SeenVertices(Drawing::BuildFrame()).size(), shown)
      << "A canvas given a new order while hidden is drawn once.";
}

TEST_F(HitTest, TheTargetTurnsAndScalesWithItsParents) {
  _panel.SetLocalRotation(90);
  _panel.SetLocalScale(2);
  // Doubled and turned by 90 degrees, the button of 200 by 100 is 200 wide and 400 high, so it
  // reaches 100 sideways and 200 up.
  EXPECT_TRUE(Pointers::IsOverUi(At(90, 190)));
  EXPECT_FALSE(Pointers::IsOverUi(At(190, 90)));
  // A scale of 0 cannot be undone to find the touched point in the panel. Such a panel has no area
  // and must not be hit anywhere.
  _panel.SetLocalScale(0);
  EXPECT_FALSE(Pointers::IsOverUi(At(400, 400)));
}

}  // namespace
