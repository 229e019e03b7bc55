#pragma once

#include "content/theme/Basics.h"

namespace Game::MainGame {

// For the offer and the gift, which fill it in.
theme::Widget<Text> AddDescription(Object& card);

// A pointing hand, whose position is that of its fingertip.
Object& AddGlove(Object& parent, float degrees);

}  // namespace Game::MainGame
