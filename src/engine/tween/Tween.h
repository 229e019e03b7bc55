#pragma once

#include <functional>
#include <memory>

#include "engine/core/Task.h"

class Motion;

struct TweenOptions {
  // Cancelling this token kills all the tweens that were played with it.
  CancellationToken group;
  Clock clock = Clock::Game;
};

// A motion being played. Copies refer to the same one, which plays on when they are gone; a default Tween
// refers to none and ignores every call. A tween that is killed, or whose setter follows a handle to a target
// that has gone, ends its waiters as cancelled, never as done.
class Tween {
 public:
  Tween() = default;

  // Playing or paused.
  bool IsActive() const;
  bool IsPlaying() const;

  void Kill() const;
  // Kills the tween that this one refers to, and only then plays `motion` in its place: playing applies the
  // first moment at once, which a predecessor still running would overwrite on the next frame.
  Tween& Replace(const Motion& motion, CancellationToken owner, TweenOptions options = {});
  // Jumps to the end. An endless tween is killed.
  void Complete() const;
  void Pause() const;
  void Resume() const;
  // Goes back to the start and pauses there.
  void Rewind() const;
  void Restart() const;

  // Not called for a tween that is killed.
  Tween OnComplete(std::function<void()> call) const;
  Task<> Finished() const;
  auto operator co_await() const { return Finished().operator co_await(); }

  static void AdvanceAll();
  static void AbandonAll();

 private:
  friend class Motion;

  struct State;
  struct Player;

  Tween(const Motion& motion, CancellationToken owner, TweenOptions options);

  std::shared_ptr<State> _state;
};
