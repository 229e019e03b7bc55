#pragma once

class Object;

namespace Game::MainGame::Gameplay {

class Arrow;
class ArrowRenderer;

// A piece of the board.
class IEntity {
 public:
  virtual ~IEntity() = default;
  virtual Object& Entity() const = 0;
};

// A piece that ends an arrow's way.
class IObstacle : public virtual IEntity {
 public:
  // An arrow ran into it, and is about to slide back.
  virtual void OnCollide(ArrowRenderer& view) = 0;
};

// A piece that swallows arrows.
class IAbsorber : public virtual IEntity {
 public:
  // Asked at the tap.
  virtual bool CanAbsorb(const Arrow& /*arrow*/) const { return true; }
  // The arrow's head has reached its centre.
  virtual void Absorb(Arrow& arrow) = 0;
};

// A piece that sends a swallowed arrow out again.
class IEjector : public virtual IEntity {
 public:
  virtual void Eject(Arrow& arrow) = 0;
};

}  // namespace Game::MainGame::Gameplay
