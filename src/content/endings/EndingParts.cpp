#include "content/endings/EndingParts.h"

#include "content/rewards/RewardTemplates.h"

namespace Game::MainGame {

using namespace theme;

Widget<Image> AddCornerCoins(Object& root) {
  return AddCoinCounter(SafeBox(root)).At(TOP_RIGHT, {-170, -120});
}

Widget<RectTransform> AddTurningShowcase(Object& parent, std::string_view art) {
  const auto showcase = Showcase(parent, Art(art));
  Spin(showcase.Part<Image>("Rays"));
  return showcase;
}

Widget<Button> AddWaysOut(Object& card, Action home, Action onward, std::string key) {
  constexpr float GAP = 32;
  const auto row = Row(card, GAP);
  IconButton(row, std::move(home), "home");
  return TextButton(row, std::move(onward), std::move(key))
      .Size(CONTENT_WIDTH - GAP - BUTTON_HEIGHT, BUTTON_HEIGHT);
}

}  // namespace Game::MainGame
