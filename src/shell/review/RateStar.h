#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Game::MainGame {

// One star of the review question. The StateHandler on its object shows it off (0) or on (1).
class RateStar : public Component {
 public:
  void SetState(bool isSelected);
  void Select();

  // The first star is 1.
  int id = 0;
  std::function<void(int)> onSelected;
};

}  // namespace Game::MainGame
