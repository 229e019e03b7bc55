#pragma once

#include "engine/core/Polyline.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "gameplay/views/ArrowRenderer.h"

namespace Game::MainGame::Gameplay {

// An arrow as a plain line with a head, which speeds up as it moves. What is drawn is always a stretch of one
// track, so a frame of any length leaves it in shape.
class ArrowLineRenderer : public ArrowRenderer {
 public:
  // Filled by the template.
  Handle<LineRenderer> _lineRenderer;
  Handle<Object> _head;
  Handle<SpriteRenderer> _headSr;
  Handle<PathCollider> _collider;
  float _initialWidth = 0.2f;
  Color _lastColor;

  Task<> Init(std::vector<Cell> nodes) override;
  void ChangeColor(Color color, Seconds time) override;
  void BackToLastColor(Seconds time) override { ChangeColor(_lastColor, time); }
  void Scale(float start, float end, Seconds time) override;
  void GoAway() override;
  Task<> GoTo(Vec2 pos) override;
  void MoveBack() override;
  void Collapse() override;
  void ExpandAndGoAway(const MovementData& movement) override;
  void ChangeDirection() override;
  void SetLength(float length) override { _length = length; }
  void ActivateCollider(bool active) override { _collider->SetEnabled(active); }

 protected:
  void Update() override;

 private:
  void LayTrack(const std::vector<Vec2>& body, Vec2 limit);
  void Launch(MoveState state, const std::vector<Vec2>& body, Vec2 limit);
  void Enter(MoveState state);
  // False when the motion has reached its end.
  bool Advance(float step);
  void UpdateDirection();
  void SetHead();
  void ApplyLineRenderer();

  float _speed = 0;
  // The points at rest, and as they are drawn.
  std::vector<Vec2> _startPos;
  std::vector<Vec2> _cachedPos;
  // The body, and on from its head to where the motion ends.
  Polyline _track;
  float _headAt = 0;
  float _tailAt = 0;
  float _length = 0;
  Tween _tint;
  Tween _scale;
};

// A node of a path that is edited as a chain of objects.
class BaseNode : public Component {
 public:
  Handle<BaseNode> _next;
  Handle<BaseNode> _prev;
};

class ArrowNode : public BaseNode {};

}  // namespace Game::MainGame::Gameplay
