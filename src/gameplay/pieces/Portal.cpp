#include "gameplay/pieces/Portal.h"

#include "foundation/common/Logger.h"
#include "gameplay/board/BoardUtil.h"
#include "gameplay/board/Rent.h"
#include "gameplay/board/Utility.h"

namespace Game::MainGame::Gameplay {

void Portal::SetUp(Cell cell, int id) {
  _position = cell;
  _id = id;
  Utility::SetPos(GetObject(), cell.x, cell.y);
}

MovementData Portal::WayOut(const Arrow& arrow) const {
  MovementData way = arrow.GetMovementData();
  way.position = _position;
  return way;
}

bool Portal::CanAbsorb(const Arrow& arrow) const {
  return BoardUtil::IsAheadClear(_other->WayOut(arrow), &_other->GetObject());
}

void Portal::Absorb(Arrow& arrow) {
  arrow.Collapse();
  _other->Eject(arrow);
}

void Portal::Eject(Arrow& arrow) {
  SendOut(arrow).Forget();
  arrow.AnnounceDeparture();
  Logger::Log(this, "1", &_other->GetObject());
}

ArrowData Portal::GetEjectData(const Arrow& arrow) const {
  // An arrow of three nodes gives this cell three times, which also meets Init's minimum of two.
  return {.nodes = std::vector<Cell>(arrow.GetInitPos().size(), _position)};
}

// What comes out is a stand-in, only there to be seen. Each arrow gets its own, since they may overlap.
Task<> Portal::SendOut(Handle<Arrow> absorbed) {
  const Handle<Arrow> standIn = Rent<Arrow>("Arrow", *GetObject().Parent());
  co_await standIn->Init(GetEjectData(*absorbed), absorbed->index);
  standIn->ActivateCollider(false);
  standIn->SetLength(Utility::GetLength(absorbed->GetInitPos()));
  standIn->EjectingAndGoAway(WayOut(*absorbed));
}

}  // namespace Game::MainGame::Gameplay
