/*
 * Reports its id when selected, and leaves lighting the stars to the receiver.
 */
#include "shell/review/RateStar.h"

#include "shell/widgets/StateHandler.h"

namespace Game::MainGame {

void RateStar::SetState(bool isSelected) { GetObject().Get<StateHandler>().SetState(isSelected ? 1 : 0); }

void RateStar::Select() {
  if (onSelected) onSelected(id);
}

}  // namespace Game::MainGame
