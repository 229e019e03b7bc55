#pragma once

#include <functional>

#include "content/theme/Buttons.h"

namespace Game::MainGame {

// Greys a coin button that the player cannot pay for when it is shown, so that it promises nothing.
void GreyIfTooDear(theme::Widget<Button> coinButton, std::function<int()> price);

}  // namespace Game::MainGame
