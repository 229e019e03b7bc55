/*
 * Absorb starts the arrow's collapse and then announces the departure itself, because
 * Arrow::MoveToAbsorber leaves that to the absorber.
 */
#include "gameplay/pieces/BlackHole.h"

#include "gameplay/board/Utility.h"
#include "gameplay/pieces/Arrow.h"

namespace Game::MainGame::Gameplay {

void BlackHole::Setup(Cell cell) { Utility::SetPos(GetObject(), cell.x, cell.y); }

BlackHoleData BlackHole::ToData() const { return {Utility::LocalToGrid(GetObject().Position())}; }

void BlackHole::Absorb(Arrow& arrow) {
  arrow.Collapse();
  arrow.AnnounceDeparture();
}

}  // namespace Game::MainGame::Gameplay
