#include "content/boosters/BoosterContent.h"
#include "content/boosters/SharedParts.h"
#include "content/theme/Theme.h"
#include "engine/tween/IdleAnimation.h"
#include "shell/tutorials/TutorialPanel.h"

namespace Game::MainGame {
namespace {

// From the fingertip's target to where it hovers between taps.
constexpr Vec2 HOVER{44, -52};

// A ring that spreads from a touch and fades. It cannot be seen before or after.
Motion Ripple(Object& parent) {
  const auto ring = theme::Picture(parent, "ring").Size(260).Tinted(Color::WHITE.WithAlpha(0));
  return Motion::Progress(650ms, Ease::OutQuad, [ring](float t) {
    ring.GetObject().SetLocalScale(Lerp(0.2f, 1.0f, t));
    ring->SetAlpha(t > 0 ? 1 - t * t : 0);
  });
}

// A hand that taps its own position, again and again.
Object& AddTappingHand(Object& parent) {
  Object& hand = theme::Box(parent, "Hand");
  const Motion ripple = Ripple(hand);
  Object& glove = AddGlove(hand, 40);
  const auto press = [&glove](float depth) {
    glove.SetLocalPosition(HOVER * (1 - depth));
    glove.SetLocalScale(Lerp(1.0f, 0.88f, depth));
  };
  const Motion down = Motion::Value(0.0f, 1.0f, 300ms, Ease::InOutSine, press);
  const Motion up = Motion::Value(1.0f, 0.0f, 350ms, Ease::InOutSine, press).After(400ms);
  hand.Add<IdleAnimation>(Motion::Sequence({down, Motion::Together({ripple, up})}).Repeat(Motion::FOREVER));
  return hand;
}

}  // namespace

void BuildTutorialPanel(Object& root) {
  auto& panel = theme::AddPanel<TutorialPanel>(root, theme::Entrance::Fade);
  panel._blackBg = theme::Scrim(root).Hidden();
  const auto box =
      theme::Picture(root, "card").Named("MessageBox").Size(880, 190).At(theme::CENTER, {0, 420});
  panel._msg = theme::Label(box, "tutorial.tap", theme::Plain(60, theme::INK)).Stretch({50, 0, 50, 16});
  panel._tutHand = AddTappingHand(root);
}

}  // namespace Game::MainGame
