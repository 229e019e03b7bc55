#pragma once

#include <array>
#include <memory>

#include "engine/core/Polyline.h"
#include "engine/core/Task.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace Game::MainGame::Gameplay {

// A segment's share of the track that its whole snake runs on. It waits while `from` is still negative.
struct TracePath {
  std::shared_ptr<const Polyline> track;
  float from = 0;
  float to = 0;
};

// One segment of a snake. It is in the frame loop only while it moves.
class SnakePart : public Component {
 public:
  // Filled by the template. The first is the main one.
  std::array<Handle<SpriteRenderer>, 2> sr;

  virtual void StunAnim() {}
  virtual void EscapeAnim() {}
  virtual void SetColor(int id) = 0;

  void SetPosition(Vec2 point, int sortingOrder);
  void SetDirection(Vec2 dir);

  // Runs along the path, facing the segment ahead. With `autoKill` it is hidden at the end; without, it stays
  // there and can be rewound.
  void DoPath(TracePath path, Handle<SnakePart> followPart, bool autoKill);
  // The same at a slower pace, shrinking as it arrives.
  void DoPathWithScaleDownOnComplete(TracePath path, Handle<SnakePart> followPart, Seconds scaleTime);
  void Scale(float from, float to, Seconds time, Seconds delay = 0s);

  bool IsMoving() const { return _moveTween.isPlaying; }
  void PauseMove() { Play(false); }
  void KillMove();
  void Rewind();

 protected:
  void OnCreate() override { SetUpdating(false); }
  void Update() override;
  virtual void SetSortingOrder(int order);

 private:
  // Kept by hand, since a tween for each segment would make a tap on a long snake costly.
  struct PathMotion {
    float distance = 0;
    float target = 0;
    float speed = 0;
    bool autoKill = false;
    bool isPlaying = false;
  };

  void Play(bool playing);

  PathMotion _moveTween;
  TracePath _tracePath;
  Handle<SnakePart> _followPart;
};

class SnakeBodyPart final : public SnakePart {
 public:
  void SetColor(int id) override;
};

// Its sprites are the joint and the tip.
class SnakeTailPart final : public SnakePart {
 public:
  void SetColor(int id) override;
};

}  // namespace Game::MainGame::Gameplay
