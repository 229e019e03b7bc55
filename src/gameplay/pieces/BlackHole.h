#pragma once

#include "engine/scene/Component.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/pieces/Interfaces.h"

namespace Game::MainGame::Gameplay {

// Swallows every arrow that reaches it, which counts as leaving the board.
class BlackHole : public Component, public IObstacle, public IAbsorber {
 public:
  void Setup(Cell cell);
  BlackHoleData ToData() const;
  Object& Entity() const override { return GetObject(); }

  void Absorb(Arrow& arrow) override;
  void OnCollide(ArrowRenderer&) override {}
};

}  // namespace Game::MainGame::Gameplay
