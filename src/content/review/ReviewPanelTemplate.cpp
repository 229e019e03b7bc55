/*
 * Builds the pop-up that asks for a rating and registers it under its key. Each star is a button
 * with two looks, and the panel is given the stars, the hand and the rate button to drive. The
 * looks are lists picked from by index, with the unlit or grey one first, so their order matters.
 */
#include "content/review/ReviewTemplates.h"
#include "content/theme/Theme.h"
#include "engine/assets/Catalogue.h"
#include "engine/tween/IdleAnimation.h"
#include "shell/panels/Key.h"
#include "shell/review/ReviewPanel.h"
#include "shell/widgets/ImageStateHandler.h"
#include "shell/widgets/ObjectStateHandler.h"

namespace Game::MainGame {
namespace {

constexpr int STAR_COUNT = 5;
// 700 / 5 = 140 for each star, which leaves 12 between two drawings of 128.
constexpr float STAR_ROOM = theme::CONTENT_WIDTH / STAR_COUNT;
constexpr float STAR_SIZE = 128;
constexpr Color UNLIT = Color::Rgb(0xdccba4);

RateStar& AddStar(Object& row, int number) {
  const auto box = theme::Box(row, {}).Size(STAR_ROOM, 170);
  // Added before the button is made, because the button's action calls Select on it.
  auto& star = box.Add<RateStar>();
  theme::MakeButton(box, {"Select" + std::to_string(number), star, &RateStar::Select});
  auto& look = box.Add<ImageStateHandler>();
  look._image = theme::Picture(box, "star").Size(STAR_SIZE);
  look.sprites = {theme::Art("star_plain"), theme::Art("star")};
  // Paired with the sprites by index: 0 is the plain star in UNLIT, 1 is the lit star in its own
  // colours.
  look._colors = {UNLIT, Color::WHITE};
  return star;
}

// It sweeps along the stars, so as not to suggest any one of them.
Object& AddHand(Object& row) {
  // The five stars have their middles at -280, -140, 0, 140 and 280. The hand starts at -264 and
  // moves 4 * 140 = 560 to 296, so it keeps 16 to the right of a star's middle at both ends.
  const Vec2 start{-2 * STAR_ROOM + 16, -78};
  const auto hand = theme::Picture(row, "hand").Named("Hand").Size(104, 130).At(theme::CENTER, start);
  const Motion sweep = Motion::Move(hand, start + Vec2(4 * STAR_ROOM, 0), 1600ms, Ease::InOutSine);
  hand.Add<IdleAnimation>(sweep.Yoyo(Motion::FOREVER));
  return hand;
}

Object& AddRateLook(Object& button, const theme::Hue& hue) {
  const auto face = theme::ButtonFace(button, hue);
  theme::Label(face, "review.rate", theme::Outlined(68, Color::WHITE, Color::Rgb(hue.outline)))
      .Stretch({.bottom = 14});
  return face;
}

// Grey until a star is chosen.
UI::Core::UIButton& AddRateButton(Object& card, ReviewPanel& panel) {
  // A bare button, since each of the two looks brings its own face and caption.
  const auto button = theme::BareButton(card, {"Rate", panel, &ReviewPanel::Rate});
  button.Size(theme::CONTENT_WIDTH, theme::BUTTON_HEIGHT);
  auto& looks = button.Add<ObjectStateHandler>();
  // Index 0 is grey and index 1 is green.
  looks.objs = {AddRateLook(button, theme::GREY), AddRateLook(button, theme::GREEN)};
  return button.GetObject().Get<UI::Core::UIButton>();
}

}  // namespace

void BuildReviewPanel(Object& root) {
  auto& panel = theme::AddPanel<ReviewPanel>(root);
  const auto card = theme::PopUp(root, "review.title");
  theme::Showcase(card, theme::Art("heart_large"));
  theme::Label(card, "review.body", theme::BODY).Size(theme::CONTENT_WIDTH, 140);

  const auto stars = theme::Row(card, 0);
  // Filled from left to right, so index 0 holds the star whose button is named "Select1".
  for (int number = 1; number <= STAR_COUNT; ++number) panel.starBtns.emplace_back(AddStar(stars, number));
  panel.handTut = AddHand(stars);
  theme::Box(card, "HandRoom").Size(0);

  panel.rateBtn = AddRateButton(card, panel);
  theme::LinkButton(card, {"Refuse", panel, &ReviewPanel::Refuse}, "review.later");
}

void RegisterReview() { Catalogue::AddTemplate(Key::REVIEW_PANEL, BuildReviewPanel); }

}  // namespace Game::MainGame
