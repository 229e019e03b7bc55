/*
 * Builds the hint for zooming: a card near the top of the screen, with an animated pinch on its
 * left and two lines of text on its right.
 */
#include "content/boosters/BoosterContent.h"
#include "content/boosters/SharedParts.h"
#include "content/theme/Theme.h"
#include "engine/tween/IdleAnimation.h"
#include "shell/tutorials/PinchZoomTutorialPanel.h"

namespace Game::MainGame {
namespace {

Object& AddPinchingFinger(Object& parent) {
  Object& finger = theme::Box(parent, "Finger");
  theme::Picture(finger, "circle").Size(60).Tinted(Color::Rgb(theme::BLUE.base, 0.6f));
  AddGlove(finger, 25).SetLocalScale(0.52f);
  return finger;
}

// Two fingers part and meet, and the picture between them grows and shrinks.
theme::Widget<RectTransform> AddPinch(Object& parent) {
  const auto stage = theme::Box(parent, "Pinch");
  Object& picture = theme::Picture(stage, Sprite("icon")).Size(190);
  Object& left = AddPinchingFinger(stage);
  Object& right = AddPinchingFinger(stage);
  // Mirrors the left finger, so that one drawing serves for both hands.
  left.SetLocalScale({-1, 1});
  // One number moves all three parts, so they stay in step. At 0.45 the fingers stand 60.75 to
  // either side and the picture has 0.45 of its size; at 1 they stand at 135 and it is full. The
  // references hold because the motion belongs to the stage, the parent of all three.
  const auto spread = [&picture, &left, &right](float share) {
    picture.SetLocalScale(share);
    left.SetLocalPosition({-135 * share, 0});
    right.SetLocalPosition({135 * share, 0});
  };
  stage.Add<IdleAnimation>(Motion::Value(0.45f, 1.0f, 900ms, Ease::InOutSine, spread).Yoyo(Motion::FOREVER));
  return stage;
}

}  // namespace

void BuildPinchZoomTutorialPanel(Object& root) {
  // The panel is not kept, since none of the parts below has to be handed to it.
  theme::AddPanel<PinchZoomTutorialPanel>(root, theme::Entrance::Fade);
  // It keeps clear of the board, which takes taps all the while.
  const auto card = theme::Picture(theme::SafeBox(root), "card").Size(1000, 270).At(theme::TOP, {0, -472});
  AddPinch(card).At(theme::LEFT, {270, 24});
  theme::Label(card, "tutorial.pinch", theme::Plain(60, theme::INK))
      .Size(420, 90)
      .At(theme::RIGHT, {-265, 40});
  theme::Label(card, "tutorial.wheel", theme::NOTE).Size(440, 60).At(theme::RIGHT, {-265, -32});
}

}  // namespace Game::MainGame
