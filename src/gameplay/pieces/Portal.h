#pragma once

#include "gameplay/pieces/Arrow.h"

namespace Game::MainGame::Gameplay {

// One of a pair. It swallows an arrow and its twin sends it on, if the way beyond the twin is clear.
class Portal : public Component, public IObstacle, public IAbsorber, public IEjector {
 public:
  void SetUp(Cell cell, int id);
  void SetOther(Portal& other) { _other = other; }
  Portal& GetOther() const { return *_other; }
  PortalData ToData() const { return {_position, _other->_position, _id}; }
  Object& Entity() const override { return GetObject(); }

  bool CanAbsorb(const Arrow& arrow) const override;
  void Absorb(Arrow& arrow) override;
  void Eject(Arrow& arrow) override;
  void OnCollide(ArrowRenderer&) override {}

  // The arrow that comes out begins folded up in this cell, and takes the colour of its index.
  ArrowData GetEjectData(const Arrow& arrow) const;

 private:
  MovementData WayOut(const Arrow& arrow) const;
  Task<> SendOut(Handle<Arrow> absorbed);

  Handle<Portal> _other;
  int _id = 0;
  Cell _position{0};
};

}  // namespace Game::MainGame::Gameplay
