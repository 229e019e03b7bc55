#pragma once

#include "foundation/pool/ObjectSpawner.h"

namespace Game::MainGame::Gameplay {

// Rents a piece until the next level starts.
template <class Piece>
Piece& Rent(const std::string& address, Object& parent) {
  return ObjectSpawner::Rent(address, EPool::Temporary, parent).GetObject().Get<Piece>();
}

}  // namespace Game::MainGame::Gameplay
