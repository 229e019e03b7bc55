#pragma once

#include <coroutine>
#include <exception>
#include <functional>

#include "engine/core/Cancellation.h"
#include "engine/core/Time.h"

// What a task awaits to let frames pass. When its token is cancelled, the wait throws Cancelled.
class [[nodiscard]] Wait {
 public:
  enum class Phase { Frame, FixedStep };

  struct Terms {
    CancellationToken token;
    Phase phase = Phase::Frame;
    std::int64_t firstFrame = 0;
    Clock clock = Clock::Game;
    double deadline = 0;
    std::function<bool()> condition;
  };

  explicit Wait(Terms terms) : _terms(std::move(terms)) {}

  bool await_ready() { return _terms.token.IsCancelled() || (_terms.condition && IsOver()); }
  void await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const;

  // Resumes the tasks whose waits are over, in the order they began to wait.
  static void ResumeDue(Phase phase);
  static void AbandonAll();

 private:
  bool IsOver();

  Terms _terms;
  std::coroutine_handle<> _waiter;
  std::exception_ptr _error;
};

// A delay, however short, ends on a later frame.
Wait Delay(Seconds duration, CancellationToken token = {});
Wait RealDelay(Seconds duration, CancellationToken token = {});
Wait DelayOn(Clock clock, Seconds duration, CancellationToken token = {});
Wait NextFrame(CancellationToken token = {});
Wait NextFixedStep(CancellationToken token = {});
// Asks at once, and then once a frame.
Wait Until(std::function<bool()> condition, CancellationToken token = {});
