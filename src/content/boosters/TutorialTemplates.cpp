/*
 * Builds three teaching panels: the tap tutorial, the pinch tutorial and the introduction of
 * something new. The first two are animated by Motion values, which an IdleAnimation on the parent
 * of the moving parts repeats without end. The motions move the gloves, the fingers and the
 * snake's head through references, so those objects must live as long as the animation does.
 */
#include "content/boosters/BoosterContent.h"
#include "content/theme/Theme.h"
#include "engine/tween/IdleAnimation.h"
#include "shell/tutorials/NewObjectIntroPanel.h"
#include "shell/tutorials/PinchZoomTutorialPanel.h"
#include "shell/tutorials/TutorialPanel.h"

namespace Game::MainGame {
namespace {

// Where the drawing of the hand has its fingertip.
constexpr Vec2 FINGERTIP{0.37f, 0.95f};
// From the fingertip's target to where it hovers between taps.
constexpr Vec2 HOVER{44, -52};

// Its position is that of its fingertip.
Object& AddGlove(Object& parent, float degrees) {
  Object& glove = theme::Picture(parent, "hand").Size(200, 250).Rotated(degrees);
  // With the pivot on the fingertip, the hand can be turned and scaled without the tip leaving its
  // point.
  RectOf(glove).SetPivot(FINGERTIP);
  return glove;
}

// A ring that spreads from a touch and fades. It cannot be seen before or after.
Motion Ripple(Object& parent) {
  // The ring starts fully transparent, so it stays unseen until the motion first sets its alpha.
  const auto ring = theme::Picture(parent, "ring").Size(260).Tinted(Color::WHITE.WithAlpha(0));
  return Motion::Progress(650ms, Ease::OutQuad, [ring](float t) {
    ring.GetObject().SetLocalScale(Lerp(0.2f, 1.0f, t));
    // The ring fades slowly at first and then fast: the alpha is 0.75 at a t of 0.5 and 0 at 1. A
    // t of 0 is a case of its own, because the formula would show the small ring at full strength
    // there.
    ring->SetAlpha(t > 0 ? 1 - t * t : 0);
  });
}

// A hand that taps its own position, again and again.
Object& AddTappingHand(Object& parent) {
  Object& hand = theme::Box(parent, "Hand");
  const Motion ripple = Ripple(hand);
  Object& glove = AddGlove(hand, 40);
  // A depth of 0 is the hover and 1 the touch. Half way, the glove is at (22, -26) with a scale of
  // 0.94; at 1 its fingertip is on the hand's own position, with a scale of 0.88.
  const auto press = [&glove](float depth) {
    glove.SetLocalPosition(HOVER * (1 - depth));
    glove.SetLocalScale(Lerp(1.0f, 0.88f, depth));
  };
  const Motion down = Motion::Value(0.0f, 1.0f, 300ms, Ease::InOutSine, press);
  // The finger rests on its target for 400 ms before it lifts, while the ripple starts at once.
  // The ripple's 650 ms thus end within the 750 ms of rest and lift, and a whole round takes 1050
  // ms.
  const Motion up = Motion::Value(1.0f, 0.0f, 350ms, Ease::InOutSine, press).After(400ms);
  hand.Add<IdleAnimation>(Motion::Sequence({down, Motion::Together({ripple, up})}).Repeat(Motion::FOREVER));
  return hand;
}

Object& AddPinchingFinger(Object& parent, float degrees) {
  Object& finger = theme::Box(parent, "Finger");
  theme::Picture(finger, "circle").Size(84).Tinted(theme::AQUA.WithAlpha(0.6f));
  AddGlove(finger, degrees).SetLocalScale(0.75f);
  return finger;
}

// Two fingers part and meet, and the snake's head between them grows and shrinks.
void AddPinchingHands(Object& parent) {
  Object& stage = theme::Box(parent, "Pinch").At(theme::TOP, {0, -180});
  Object& head = theme::Picture(stage, Sprite("icon")).Size(250);
  Object& left = AddPinchingFinger(stage, 30);
  Object& right = AddPinchingFinger(stage, 30);
  // The width is the distance of each finger from the middle. At 90 the head is scaled to 0.45, at
  // 210 to 1.05.
  const auto spread = [&head, &left, &right](float width) {
    head.SetLocalScale(width / 200);
    left.SetLocalPosition({-width, 0});
    right.SetLocalPosition({width, 0});
  };
  // Mirrors the left finger once; the motion sets only the fingers' positions, so this stays.
  left.SetLocalScale({-1, 1});
  stage.Add<IdleAnimation>(
      Motion::Value(90.0f, 210.0f, 900ms, Ease::InOutSine, spread).Yoyo(Motion::FOREVER));
}

}  // namespace

void BuildTutorialPanel(Object& root) {
  auto& panel = theme::AddPanel<TutorialPanel>(root, theme::Entrance::Fade);
  // The scrim starts hidden, and the panel holds it so that it can be shown later.
  panel._blackBg = theme::Scrim(root).Hidden();
  const auto box =
      theme::Picture(root, "card").Named("MessageBox").Size(880, 190).At(theme::CENTER, {0, 420});
  panel._msg = theme::Label(box, "tutorial.tap", theme::Plain(60, theme::INK)).Stretch({50, 0, 50, 16});
  panel._tutHand = AddTappingHand(root);
}

void BuildPinchZoomTutorialPanel(Object& root) {
  theme::AddPanel<PinchZoomTutorialPanel>(root, theme::Entrance::Fade);
  const auto plate = theme::Rounded(root, theme::NIGHT.WithAlpha(0.92f), 64).Size(820, 580);
  AddPinchingHands(plate);
  theme::Label(plate, "tutorial.pinch", theme::Outlined(68)).At(theme::BOTTOM, {0, 150});
  theme::Label(plate, "tutorial.wheel", theme::Plain(44, theme::MIST)).At(theme::BOTTOM, {0, 72});
}

void BuildNewObjectIntroPanel(Object& root) {
  auto& panel = theme::AddPanel<NewObjectIntroPanel>(root);
  const auto card = theme::PopUp(root, "introduction.title", theme::BLUE);
  panel._nameText = theme::Readout(card, theme::Plain(72, theme::INK));
  // The preview starts without a picture, so its size has to be given here.
  panel._preview = theme::Picture(card, Sprite()).Named("Preview").Size(theme::CONTENT_WIDTH, 481);
  panel._text = theme::Readout(card, theme::BODY).Size(theme::CONTENT_WIDTH, 210);
  theme::TextButton(card, {"Close", panel, &NewObjectIntroPanel::Close}, "introduction.close");
}

}  // namespace Game::MainGame
