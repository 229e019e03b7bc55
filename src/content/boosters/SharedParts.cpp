#include "content/boosters/SharedParts.h"

#include "content/theme/Theme.h"

namespace Game::MainGame {
namespace {

// Where the drawing of the hand has its fingertip.
constexpr Vec2 FINGERTIP{0.37f, 0.95f};

}  // namespace

theme::Widget<Text> AddDescription(Object& card) {
  return theme::Readout(card, theme::BODY).Size(theme::CONTENT_WIDTH, 150);
}

Object& AddGlove(Object& parent, float degrees) {
  Object& glove = theme::Picture(parent, "hand").Named("Glove").Size(200, 250).Rotated(degrees);
  RectOf(glove).SetPivot(FINGERTIP);
  return glove;
}

}  // namespace Game::MainGame
