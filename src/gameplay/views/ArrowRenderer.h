#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Task.h"
#include "gameplay/board/MovementData.h"

namespace Game::MainGame::Gameplay {

enum class MoveState { Rest, Forward, Backward, Absorbing, Expanding };

// How an arrow looks and moves. A view may leave out the effects that do not suit it.
class ArrowRenderer : public Component {
 public:
  // Where the head points.
  Vec2 direction{0};
  MoveState moveState = MoveState::Rest;

  // Lays it along the cells' centres, tail first.
  virtual Task<> Init(std::vector<Cell> nodes) = 0;

  virtual void ChangeColor(Color /*color*/, Seconds /*time*/) {}
  virtual void Stun() {}
  virtual void HappyEmotion() {}
  // An index into the palette.
  virtual void SetColor(int /*colorID*/) {}
  virtual void BackToLastColor(Seconds /*time*/) {}
  virtual void Scale(float /*start*/, float /*end*/, Seconds /*time*/) {}

  virtual void GoAway() = 0;
  // Slides head first to a point ahead. It is cancelled when the view is taken off the board.
  virtual Task<> GoTo(Vec2 pos) = 0;
  // Back to rest from where GoTo left it.
  virtual void MoveBack() = 0;
  // Draws the body into the head's place.
  virtual void Collapse() = 0;
  // Grows out of a cell, and leaves the board.
  virtual void ExpandAndGoAway(const MovementData& movement) = 0;

  virtual void ChangeDirection() {}
  // How long it gets while it grows out.
  virtual void SetLength(float /*length*/) {}
  virtual void ActiveHead(bool /*active*/) {}
  virtual void ActivateCollider(bool active) = 0;
};

// Turns an object, whose art points up, to point along a direction. Zero leaves it as it is.
inline void PointAlong(Object& object, Vec2 direction) {
  if (Normalized(direction) != Vec2(0)) object.SetLocalRotation(AngleOf(direction) - 90);
}

}  // namespace Game::MainGame::Gameplay
