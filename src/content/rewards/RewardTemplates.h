#pragma once

#include "content/theme/Widget.h"

class Image;

namespace Game::MainGame {

// The player's coins, kept up to date, in the top right corner. The coin is the part "Icon".
theme::Widget<Image> AddCoinCounter(Object& parent);
// A silent burst of confetti over a full-screen parent, each time that is shown.
theme::Widget<RectTransform> AddConfetti(Object& parent);

void BuildConfetti(Object& root);
void BuildResourceCollectorPanel(Object& root);
void BuildRewardPanel(Object& root);

void RegisterRewards();

}  // namespace Game::MainGame
