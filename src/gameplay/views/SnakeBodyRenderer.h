#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "gameplay/board/MovementData.h"
#include "gameplay/views/SnakePart.h"

namespace Game::MainGame::Gameplay {

// The chain of a snake's segments, and its motions. Its object stays at the origin, so the collider stays on
// the rest path and the segments' own places are those of the world.
class SnakeBodyRenderer final : public Component {
 public:
  // Filled by the template.
  Handle<SnakePart> _head;
  Handle<SnakePart> _tail;
  Handle<PathCollider> _edgeCollider;

  // One segment for each point, tail first.
  Task<> SetPositions(std::vector<Vec2> points);
  void SetPosition(int index, Vec2 point);
  Vec2 GetPosition(int index) const { return _position.at(index); }
  void SetCollider(std::span<const Vec2> points);
  void ActivateCollider(bool active) { _edgeCollider->SetEnabled(active); }
  void SetColor(int colorID);
  // Turns every segment as it lies at rest.
  void UpdatePartDirection();

  void GoAway(Vec2 direction);
  Task<> GoTo(Vec2 pos);
  void Collapse();
  void ExpandAndGoAway(const MovementData& data);
  void PauseMove();
  void KillMove();
  void Rewind();
  Wait UntilStill();

  void Stun() { _head->StunAnim(); }
  void EscapeMotion() { _head->EscapeAnim(); }

 private:
  void ReturnSegments();
  void Append(SnakePart& part);
  std::shared_ptr<const Polyline> TrackTo(Vec2 end) const;

  // Head first, which is the order in which they must move to face where the one ahead is now.
  template <class Action>
  void ForEachPart(Action action) {
    for (auto i = _body.size(); i-- > 0;) action(*_body[i], i, i + 1 < _body.size() ? _body[i + 1] : nullptr);
  }

  // Both tail first.
  std::vector<Vec2> _position;
  std::vector<Handle<SnakePart>> _body;
};

}  // namespace Game::MainGame::Gameplay
