#include "content/boosters/BoosterContent.h"
#include "content/boosters/SharedParts.h"
#include "content/theme/Theme.h"
#include "engine/tween/IdleAnimation.h"
#include "shell/tutorials/PinchZoomTutorialPanel.h"

namespace Game::MainGame {
namespace {

Object& AddPinchingFinger(Object& parent) {
  Object& finger = theme::Box(parent, "Finger");
  theme::Picture(finger, "circle").Size(60).Tinted(theme::AQUA.WithAlpha(0.6f));
  AddGlove(finger, 25).SetLocalScale(0.52f);
  return finger;
}

// Two fingers part and meet, and the picture between them grows and shrinks.
theme::Widget<RectTransform> AddPinch(Object& parent) {
  const auto stage = theme::Box(parent, "Pinch");
  Object& picture = theme::Picture(stage, Sprite("icon")).Size(190);
  Object& left = AddPinchingFinger(stage);
  Object& right = AddPinchingFinger(stage);
  left.SetLocalScale({-1, 1});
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
  theme::AddPanel<PinchZoomTutorialPanel>(root, theme::Entrance::Fade);
  // It keeps clear of the board, which takes taps all the while.
  const auto plate = theme::Rounded(theme::SafeBox(root), theme::NIGHT.WithAlpha(0.85f), 56);
  plate.Size(1020, 280).At(theme::TOP, {0, -480});
  AddPinch(plate).At(theme::LEFT, {275, 14});
  theme::Label(plate, "tutorial.pinch", theme::Outlined(66)).Size(460, 90).At(theme::RIGHT, {-260, 36});
  theme::Label(plate, "tutorial.wheel", theme::Plain(40, theme::MIST))
      .Size(460, 60)
      .At(theme::RIGHT, {-260, -42});
}

}  // namespace Game::MainGame
