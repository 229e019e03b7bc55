/*
 * Checks where rectangles, linear groups and inset areas end up, by building objects under the
 * fixture's canvas and comparing positions in canvas units. The origin is the centre of the
 * canvas, so one of 1080 x 1920 units reaches from -540 to 540 and from -960 to 960. Layout
 * settles while frames run, so a test usually changes something, calls RunFrames and then reads
 * the result. The last test checks that Clone carries over settings made after the template built
 * the object.
 */
#include <functional>

#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiTest.h"

namespace {

using LayoutTest = UiTest;
using Direction = LinearLayoutGroup::Direction;

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(LayoutTest, AnchoredRectanglesFollowTheScreen) {
  RectTransform& panel = RectOf(_canvas.AddChild("Panel"));
  panel.SetAnchors({0, 0}, {1, 1});
  panel.SetSizeDelta({0, 0});
  RectTransform& corner = RectOf(AddBox(panel.GetObject(), {-10, -20}, {100, 50}));
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetPivot({1, 1});

  // The scale is the larger of 1080 / width and 1920 / height, so the canvas covers at least 1080
  // x 1920 units. For 768 x 1024 these are about 1.41 and 1.875, and 1.875 gives 1440 x 1920.
  const std::pair<Vec2Int, Vec2> screens[] = {
      {{540, 1170}, {1080, 2340}}, {{768, 1024}, {1440, 1920}}, {{540, 960}, {1080, 1920}}};
  for (const auto& [pixels, units] : screens) {
    Screen::SetDevice({.size = pixels});
    RunFrames();
    ExpectNear(panel.Size(), units);
    ExpectNear(corner.CanvasRect().max, units / 2.0f - Vec2(10, 20));
    // Canvas coordinates start in the centre and pixels in a corner, so half the canvas size maps
    // to the full pixel size.
    ExpectNear(Canvas::CanvasToScreen(units / 2.0f), pixels);
  }
}

TEST_F(LayoutTest, TheAnchoredPositionFollowsMovesAndSurvivesANewParent) {
  Object& box = AddBox(_canvas, {0, 0}, {10, 10});
  RectOf(box).SetAnchors({0, 0}, {0, 0});
  box.SetLocalPosition({-500, -900});
  // The anchor is the canvas corner at (-540, -960), and (-500, -900) lies (40, 60) away from it.
  ExpectNear(RectOf(box).AnchoredPosition(), {40, 60});

  box.SetParent(AddBox(_canvas, {0, 0}, {200, 200}));
  // The offset (40, 60) is kept and now counts from the new parent's corner at (-100, -100).
  ExpectNear(box.Position(), {-60, -40});
}

TEST_F(LayoutTest, NestedGroupsSettleInOneFrameCloseTheGapOfAHiddenChildAndFollowAResize) {
  Object& card = AddBox(_canvas, {0, 0}, {500, 0});
  auto& column = card.Add<LinearLayoutGroup>(Direction::Column, 10);
  column.SetPadding({.top = 30, .bottom = 10});
  column.SetFitsContent(false, true);
  Object& title = AddBox(card, {0, 0}, {100, 50});
  RectOf(title).SetPivot({0, 1});
  Object& row = AddBox(card, {0, 0}, {0, 0});
  row.Add<LinearLayoutGroup>(Direction::Row, 20).SetFitsContent(true, true);
  // Three deep, so that the outer groups settle only after several rounds.
  Object& left = AddBox(row, {0, 0}, {0, 0});
  left.Add<LinearLayoutGroup>(Direction::Column, 0).SetFitsContent(true, true);
  AddBox(left, {0, 0}, {100, 200});
  Object& right = AddBox(row, {0, 0}, {60, 40});
  AddBox(card, {0, 0}, {999, 999}).Add<IgnoreLayout>();
  RunFrames();
  // The height is padding 30, title 50, gap 10, row 200 and padding 10. The width stays as given
  // because only the height fits the content, and the 999 box adds nothing.
  ExpectNear(RectOf(card).Size(), {500, 300});
  // The card's top is at 150, less 30 of padding. The title is centred, and its pivot is its top
  // left corner.
  ExpectNear(title.Position(), {-50, 120});
  // The row is 100 + 20 + 60 = 180 wide and starts at -90, so the right box spans 30 to 90. It is
  // centred in the row's height, from 60 down to -140.
  ExpectNear(right.Position(), {60, -40});

  left.SetActive(false);
  RunFrames();
  // The row shrinks to the right box alone, without the gap of 20: 30 + 50 + 10 + 40 + 10 = 140.
  ExpectNear(RectOf(card).Size(), {500, 140});
  ExpectNear(right.Position(), {0, -40});
  EXPECT_FALSE(column.Rebuild());

  // A group that is resized from outside places its children anew.
  RectOf(card).SetSize({300, 140});
  RunFrames();
  ExpectNear(title.Position(), {-50, 40});
}

struct WhenDestroyed : Component {
  explicit WhenDestroyed(std::function<void()> action) : action(std::move(action)) {}
  void OnDestroy() override { action(); }
  std::function<void()> action;
};

// What a destruction's hook makes may be given the memory of what that destruction freed, and a copy of an
// item that was laid out is anchored as if it had been laid out too.
TEST_F(LayoutTest, ACopyThatTakesThePlaceOfAnItemIsLaidOut) {
  Object& list = AddBox(_canvas, {0, 0}, {500, 500});
  list.Add<LinearLayoutGroup>(Direction::Column, 10);
  const Template item = [](Object& object) { RectOf(object).SetSize({100, 50}); };
  const Object& first = list.AddChild("Item", item);
  for (int replacement = 0; replacement < 3; ++replacement) {
    Object& last = list.AddChild("Item", item);
    RunFrames();
    Object& hook = Object::Create("Hook");
    // Destroying the item destroys the hook, and destroying the hook makes the clone, so the clone
    // is born in the middle of a destruction. Both actions hold references to locals of the loop,
    // so they have to run before the round ends.
    hook.Add<WhenDestroyed>([&] { first.Clone(list); });
    last.Add<WhenDestroyed>([&] { hook.Destroy(); });
    last.Destroy();
    RunFrames();
    ASSERT_EQ(list.ChildCount(), 2);
    // Items are 50 high with a gap of 10, so neighbours are 60 apart.
    ExpectNear(list.Child(1).Position(), first.Position() - Vec2(0, 60));
    list.Child(1).Destroy();
  }
}

TEST_F(LayoutTest, TheSafeAreaAvoidsTheNotchAndKeepsItsMargin) {
  Object& area = _canvas.AddChild("Safe");
  area.Add<SafeArea>().SetBottomMargin(200);
  Screen::SetDevice({.size = {540, 1170}, .topInset = 30, .bottomInset = 10});
  RunFrames();
  // Insets are in pixels and the margin is in canvas units: the inset of 10 counts as 20, the
  // margin of 200 as it stands.
  ExpectNear(RectOf(area).CanvasRect().min, {-540, -1170 + 20 + 200});
  ExpectNear(RectOf(area).CanvasRect().max, {540, 1170 - 60});

  // The notch alone may change, and the area may be let over it.
  Screen::SetDevice({.size = {540, 1170}, .bottomInset = 10});
  RunFrames();
  ExpectNear(RectOf(area).CanvasRect().max, {540, 1170});
  area.Find<SafeArea>()->SetReachesTop(true);
  Screen::SetDevice({.size = {540, 1170}, .topInset = 30, .bottomInset = 10});
  RunFrames();
  ExpectNear(RectOf(area).CanvasRect().max, {540, 1170});
}

TEST_F(LayoutTest, ACopyKeepsTheLayoutSettingsMadeSinceItsTemplate) {
  Object& group =
      _canvas.AddChild("Group", [](Object& made) { made.Add<LinearLayoutGroup>(Direction::Row); });
  group.Find<LinearLayoutGroup>()->SetPadding(Padding::All(10));
  group.Find<LinearLayoutGroup>()->SetChildAlignment({0, 1});
  group.Find<LinearLayoutGroup>()->SetFitsContent(/*width=*/true, /*height=*/true);
  Object& groupCopy = group.Clone(_canvas);
  const auto& copiedGroup = *groupCopy.Find<LinearLayoutGroup>();
  EXPECT_EQ(copiedGroup.GetPadding(), Padding::All(10));
  EXPECT_EQ(copiedGroup.ChildAlignment(), Vec2(0, 1));
  // With no children, a group that fits its content is as large as its padding.
  RunFrames();
  ExpectNear(RectOf(groupCopy).Size(), Vec2(20));

  Object& area = _canvas.AddChild("Safe", [](Object& made) {
    RectOf(made);
    made.Add<SafeArea>();
  });
  area.Find<SafeArea>()->SetBottomMargin(200);
  area.Find<SafeArea>()->SetReachesTop(true);
  Screen::SetDevice({.size = {540, 960}, .topInset = 30});
  // No frame runs between Clone and this reading, so the copy's rectangle has to be right without
  // one.
  const Rect copiedArea = RectOf(area.Clone(_canvas)).CanvasRect();
  ExpectNear(copiedArea.min, {-540, -960 + 200});
  ExpectNear(copiedArea.max, {540, 960});

  Object& layer = _canvas.AddChild("Layer", [](Object& made) { made.Add<Canvas>(); });
  layer.Find<Canvas>()->SetSortingOrder(5);
  EXPECT_EQ(layer.Clone(_canvas).Find<Canvas>()->SortingOrder(), 5);
}

}  // namespace
