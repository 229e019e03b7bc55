/*
 * Places a tile on its cell, and later plays its part in the ripple. Init must come first, since
 * Disappear measures its delay from the cell stored there.
 */
#include "gameplay/board/Grid.h"

#include <fmt/compile.h>

#include "engine/scene/Object.h"
#include "engine/tween/Motion.h"
#include "gameplay/board/Utility.h"

namespace Game::MainGame::Gameplay {

Seconds Grid::GetDisappearDelay(Vec2Int size) {
  // A board of 6 by 8 has a diagonal of 10, so the wait is 0.5 s + 0.4 s + 0.2 s = 1.1 s. From a
  // diagonal of 18 on, the cap of 1.5 s holds.
  const float diagonal = std::sqrt(static_cast<float>(size.x * size.x + size.y * size.y));
  return std::min<Seconds>(Seconds(diagonal / DELAYFACTOR) + DISAPPEARTIME + 200ms, 1500ms);
}

void Grid::Init(Cell coord) {
  _coord = coord;
  // Compiled, since a board names thousands.
  GetObject().SetName(fmt::format(FMT_COMPILE("Grid {0},{1}"), coord.x, coord.y));
  Utility::SetPos(GetObject(), coord.x, coord.y);
  // Disappear leaves the scale at 0, so a tile that is used again needs it put back.
  GetObject().SetLocalScale(1);
}

void Grid::Disappear(Cell lastCoord) {
  const Seconds delay(glm::distance(Vec2(_coord), Vec2(lastCoord)) / DELAYFACTOR);
  Motion::Sequence({Motion::Rest(delay), Motion::Scale(GetObject(), 2, DISAPPEARTIME, Ease::InSine),
                    Motion::Scale(GetObject(), 0, DISAPPEARTIME, Ease::InBack)})
      .Play(WhileEnabled());
}

}  // namespace Game::MainGame::Gameplay
