#pragma once

#include "engine/animation/SkeletonRenderer.h"
#include "gameplay/views/SnakePart.h"

namespace Game::MainGame::Gameplay {

// The segment with a face.
class SnakeHeadPart final : public SnakePart {
 public:
  static constexpr std::string_view IDLE_ANIM = "idle";
  static constexpr std::string_view STUN_ANIM = "dizzy";
  static constexpr std::string_view HAPPY_ANIM = "happy";

  // Filled by the template. Its bone "head" wears the snake's colour.
  Handle<SkeletonRenderer> _animation;

  void Idle();
  void StunAnim() override;
  void EscapeAnim() override;
  void SetColor(int id) override;

 protected:
  void OnEnable() override { Idle(); }
  void OnDisable() override { _stun.Cancel(); }
  void SetSortingOrder(int order) override { _animation->SetSortingOrder(order); }

 private:
  CancellationSource _stun;
};

}  // namespace Game::MainGame::Gameplay
