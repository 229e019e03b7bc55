#pragma once

#include <string>

#include "content/theme/Theme.h"

// What the screens at a level's end have in common.
namespace Game::MainGame {

// A card's last row: the way home, and the way on beside it. Gives the latter.
theme::Widget<Button> AddWaysOut(Object& card, theme::Action home, theme::Action onward, std::string key);

}  // namespace Game::MainGame
