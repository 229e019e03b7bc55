#pragma once

#include <string>

#include "content/theme/Theme.h"

// What the screens at a level's end have in common.
namespace Game::MainGame {

// The player's coins, where the game screen has them.
theme::Widget<Image> AddCornerCoins(Object& root);
// A picture in front of slowly turning rays, which is the part "Icon".
theme::Widget<RectTransform> AddTurningShowcase(Object& parent, std::string_view art);
// A card's last row: the way home, and the way on beside it. Gives the latter.
theme::Widget<Button> AddWaysOut(Object& card, theme::Action home, theme::Action onward, std::string key);

}  // namespace Game::MainGame
