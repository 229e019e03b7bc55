/*
 * Builds the button row shared by the level-end cards.
 */
#include "content/endings/EndingParts.h"

namespace Game::MainGame {

using namespace theme;

Widget<Button> AddWaysOut(Object& card, Action home, Action onward, std::string key) {
  constexpr float GAP = 32;
  const auto row = Row(card, GAP);
  IconButton(row, std::move(home), "home");
  // Takes the width left by the gap and a home button as wide as BUTTON_HEIGHT.
  return TextButton(row, std::move(onward), std::move(key))
      .Size(CONTENT_WIDTH - GAP - BUTTON_HEIGHT, BUTTON_HEIGHT);
}

}  // namespace Game::MainGame
