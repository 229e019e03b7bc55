/*
 * Plays a finger and a keyboard on sliders, buttons, scroll views and text fields and checks what
 * they report, show and hand on to a copy. Positions are counted from the middle of the canvas,
 * and the boxes are placed around it. The longer tests are one continued session, in which each
 * step starts from the scroll position, focus or click count the step before has left, so their
 * order matters.
 */
#include <gmock/gmock.h>

#include "engine/render/Drawing.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiTest.h"

namespace {

using ControlsTest = UiTest;

TEST_F(ControlsTest, ASliderFollowsTheFingerPastItsEndsAndReportsOnlyChanges) {
  Object& object = AddBox(_canvas, {0, 0}, {400, 100});
  auto& slider = object.Add<Slider>();
  slider.knob = RectOf(AddBox(object, {0, 0}, {50, 50}));
  std::vector<float> values;
  slider.onValueChanged.Subscribe({}, [&](float value) { values.push_back(value); });

  // The slider runs from -200 to 200, so -100 gives 0.25 and 100 gives 0.75, even with the finger
  // far above the box. 400 is held at 1, and 500 changes nothing and is not reported.
  _finger.Down(At(-100, 0)).Move(At(100, 300)).Move(At(400, 0)).Move(At(500, 0)).Up();
  slider.SetValueWithoutNotify(0.25f);
  slider.SetInteractable(false);
  // A tap in the middle would set 0.5 if the locked slider still listened.
  _finger.Tap(At(0, 0));

  EXPECT_THAT(values, testing::ElementsAre(0.25f, 0.75f, 1));
  // The silent change is missing from the reports but has moved the knob: a quarter of 400 from
  // the left end is -100.
  EXPECT_EQ(slider.knob->GetObject().Position(), Vec2(-100, 0));

  Object& original = _canvas.AddChild("Slider", [](Object& made) { made.Add<Slider>(); });
  original.Find<Slider>()->SetValue(0.25f);
  EXPECT_EQ(original.Clone(_canvas).Find<Slider>()->Value(), 0.25f) << "A copy keeps the value.";
}

TEST_F(ControlsTest, ACopiedButtonShowsThatItIsHeldAsItsOriginalDoes) {
  Object& original = _canvas.AddChild("Button", [](Object& made) { made.Add<Button>(); });
  original.Find<Button>()->SetTransition(Button::Transition::None);
  auto& copy = *original.Clone(_canvas).Find<Button>();
  copy.OnPointerDown({});
  // Without a transition a held button keeps its plain tint. A copy that had lost the setting
  // would be tinted here.
  EXPECT_EQ(copy.Tint(), Color::WHITE);
}

TEST_F(ControlsTest, AScrollViewTakesADragFromItsButtonAndHidesWhatLeavesIt) {
  Object& window = AddBox(_canvas, {0, 0}, {400, 400});
  auto& mask = window.Add<RectMask>();
  auto& view = window.Add<ScrollView>();
  view.content = RectOf(AddBox(window, {0, 0}, {400, 1000}));
  // Anchored and turned about its top edge, the content lies at 0 when scrolled to the top and at
  // 1000 - 400 = 600 at the bottom.
  view.content->SetAnchors({0.5f, 1}, {0.5f, 1});
  view.content->SetPivot({0.5f, 1});
  auto& button = AddBox(view.content->GetObject(), {0, 0}, {400, 1000}).Add<Button>();
  view.content->GetObject().Add<Image>();
  AddBox(_canvas, {0, 0}, {100, 100}).Add<Image>();
  const auto& batches = Drawing::BuildFrame().Batches();
  // The picture inside the window and the one after it need different clips and so cannot share a
  // batch. Once the mask is off they can, and one batch is left.
  ASSERT_EQ(batches.size(), 2);
  EXPECT_EQ(batches[0].clip, (Rect{{170, 380}, {370, 580}}));
  EXPECT_EQ(batches[1].clip, Screen::Bounds()) << "What is drawn after the window is not cut by it.";
  mask.SetEnabled(false);
  EXPECT_EQ(Drawing::BuildFrame().Batches().size(), 1) << "A mask that is switched off cuts nothing.";
  mask.SetEnabled(true);
  int clicks = 0;
  button.onClick.Subscribe({}, [&] { ++clicks; });

  // The button reaches down to -800, but the window ends at -200, so the second tap falls on a
  // part that is hidden and must not click.
  _finger.Tap(At(0, 0)).Tap(At(0, -300));
  EXPECT_EQ(clicks, 1);
  _finger.Down(At(0, 0)).Move(At(0, 16)).Up();
  EXPECT_EQ(clicks, 2) << "A finger that trembles a little still clicks.";

  // 150 of the 600 that can be scrolled leave 0.75, since 1 is the top and 0 the bottom. The drag
  // takes the press away from the button, so lifting the finger does not click.
  _finger.Down(At(0, 0)).Move(At(0, 150));
  EXPECT_FALSE(button.IsPressed());
  EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 0.75f);
  _finger.Up();
  RunFor(2s);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(view.content->AnchoredPosition().y, 600) << "It glides on, and stops at the end.";

  _finger.Down(At(0, 0)).Move(At(0, -150)).Up();
  view.SetVerticalNormalizedPosition(0.5f);
  RunFor(1s);
  EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 0.5f) << "A position that is set ends the glide.";

  view.SetVerticalNormalizedPosition(0);
  _finger.Down(At(0, 0)).Move(At(0, 150)).Up();
  // At the end the drag moved nothing. The longer content now leaves room to glide, so any speed
  // kept from the drag would show as a position beyond 600.
  view.content->SetSize({400, 2000});
  RunFor(1s);
  EXPECT_EQ(view.content->AnchoredPosition().y, 600) << "A drag against the end throws nothing.";

  view.content->SetSize({400, 300});
  // Content of 300 in a window of 400 leaves no distance to scroll, and the position has to settle
  // at 0.
  _finger.Down(At(0, 0)).Move(At(0, 150)).Up();
  RunFor(1s);
  EXPECT_EQ(view.content->AnchoredPosition().y, 0) << "Content shorter than its window stays at the top.";

  view.content->SetSize({400, 1000});
  view.SetVerticalNormalizedPosition(1);
  view.SetInteractable(false);
  _finger.Down(At(0, 0)).Move(At(0, 150)).Up();
  RunFor(1s);
  EXPECT_EQ(view.content->AnchoredPosition().y, 0) << "A locked view does not scroll.";
}

TEST_F(ControlsTest, ATextFieldTakesKeysOnlyWhileFocusedAndShowsTheEndOfALongText) {
  Object& object = AddBox(_canvas, {0, 0}, {400, 100});
  auto& field = object.Add<TextField>();
  field.label = AddBox(object, {0, 0}, {400, 100}).Add<Text>();
  Object& placeholder = AddBox(object, {0, 0}, {400, 100});
  field.placeholder = placeholder;
  const auto type = [&](std::string_view text) {
    Input::QueueText(text);
    RunFrames();
  };

  type("lost");
  EXPECT_TRUE(placeholder.IsActiveSelf());
  _finger.Tap(At(0, 0));
  EXPECT_FALSE(placeholder.IsActiveSelf()) << "An empty field that is typed into shows its caret alone.";
  type("caf\u00e9");
  // The accented letter takes two bytes in UTF-8, and one Backspace must remove both.
  Input::QueueKey(Key::Backspace);
  RunFrames();
  EXPECT_EQ(field.GetText(), "caf");
  type("\r\none\r\ntwo\n");
  // Each line break becomes a single space, with a carriage return and its line feed counted as
  // one break.
  EXPECT_EQ(field.GetText(), "caf one two ");
  field.SetText("caf");

  type(std::string(5000, 'x') + "end");
  // A tap outside the field takes the focus away, so the next text is lost. The size stays at 3 +
  // 5000 + 3 = 5006.
  _finger.Tap(At(0, 500));
  type("lost");
  EXPECT_EQ(field.GetText().size(), 5006u);
  EXPECT_THAT(field.label->GetText(), testing::EndsWith("xend"));
  // The field keeps the whole text while its label gets the part at the end that fits the width of
  // 400.
  EXPECT_LE(field.label->TextSize().x, 400);

  int submits = 0;
  field.onSubmit.Subscribe({}, [&] { ++submits; });
  for (const Key key : {Key::Escape, Key::Enter}) {
    _finger.Tap(At(0, 0));
    Input::QueueKey(key);
    RunFrames();
    EXPECT_FALSE(field.IsFocused());
  }
  EXPECT_EQ(submits, 1) << "Only Enter submits.";

  _finger.Tap(At(0, 0));
  field.SetInteractable(false);
  RunFrames();
  EXPECT_FALSE(field.IsFocused()) << "A field that is switched off lets go of the keys.";

  Object& original = _canvas.AddChild("Field", [](Object& made) { made.Add<TextField>(); });
  original.Find<TextField>()->SetText("kept");
  EXPECT_EQ(original.Clone(_canvas).Find<TextField>()->GetText(), "kept") << "A copy keeps the text.";
}

}  // namespace
