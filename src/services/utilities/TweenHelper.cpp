/*
 * Builds a jump from three motions that run together: a linear x, a linear rise of the ground and
 * a hop that swings up and down. They share one JumpState, whose setters change one axis and keep
 * the other, so the motions do not undo each other. A landing step follows them, makes the last
 * write and returns a pooled state for reuse.
 */
#include "services/utilities/TweenHelper.h"

#include "engine/core/PerRun.h"
#include "services/utilities/ScriptExtension.h"

namespace Game::Modules::Utilities::TweenHelper {
namespace {

struct JumpState {
  void SetX(float x) const { Target->SetPosition({x, Target->Position().y}); }
  // The height is written here alone: the ground's motion just stores OffsetY, and the next hop
  // update adds it in.
  void SetHop(float hop) const { Target->SetPosition({Target->Position().x, StartPosY + hop + OffsetY}); }

  Handle<Object> Target;
  float StartPosY = 0;
  // How far the ground under the hops has risen.
  float OffsetY = 0;
};

class JumpStatePool {
 public:
  std::shared_ptr<JumpState> Take() {
    if (_pool.empty()) return std::make_shared<JumpState>();
    auto state = std::move(_pool.back());
    _pool.pop_back();
    return state;
  }

  void Release(const std::shared_ptr<JumpState>& state) {
    // A state that sat in the pool twice could be taken by two jumps at once.
    if (!ScriptExtension::Contains(_pool, state)) _pool.push_back(state);
  }

 private:
  std::vector<std::shared_ptr<JumpState>> _pool;
};

}  // namespace

Tween TweenJump(Object& target, Vec2 endPosition, float jumpPower, int numJumps, Seconds duration,
                Easing ease, bool avoidGc) {
  const Vec2 start = target.Position();
  // A hop is one way up and one way down, so 3 hops in 1.2 seconds make 6 halves of 0.2 seconds.
  const int halfHops = 2 * std::max(numJumps, 1);
  const auto state = avoidGc ? PerRun<JumpStatePool>().Take() : std::make_shared<JumpState>();
  *state = {target, start.y};

  const auto jump = Motion::Together({
      Motion::Value(start.x, endPosition.x, duration, Ease::Linear, [state](float x) { state->SetX(x); }),
      Motion::Value(0.0f, endPosition.y - start.y, duration, Ease::Linear,
                    [state](float y) { state->OffsetY = y; }),
      Motion::Value(0.0f, jumpPower, duration / halfHops, ease, [state](float hop) { state->SetHop(hop); })
          .Yoyo(halfHops),
  });
  // The hops' length is rounded, so they may end a moment before the ground has stopped rising.
  const auto land = Motion::Call([state, avoidGc] {
    state->SetHop(0);
    if (avoidGc) PerRun<JumpStatePool>().Release(state);
  });
  return Motion::Sequence({jump, land}).Play(target.WhileAlive());
}

Tween OnComplete(Tween handle, std::function<void()> onComplete) {
  return onComplete ? handle.OnComplete(std::move(onComplete)) : handle;
}

}  // namespace Game::Modules::Utilities::TweenHelper
