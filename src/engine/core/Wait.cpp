/*
 * Holds the waits of suspended coroutines in two lists, one for frames and one for fixed steps,
 * until ResumeDue finds them over. The lists hold bare pointers, so a Wait must stay where it is
 * while suspended.
 */
#include "engine/core/Wait.h"

#include <vector>

#include "engine/core/PerRun.h"

namespace {

// Twenty-five frames of 0.02f add up to a hair less than half a second.
constexpr double ROUNDING_SLACK = 1e-5;

// A wait lives in the frame of its suspended coroutine.
struct Waiting {
  std::vector<Wait*> forFrame;
  std::vector<Wait*> forFixedStep;
};

std::vector<Wait*>& WaitsOf(Wait::Phase phase) {
  return phase == Wait::Phase::Frame ? PerRun<Waiting>().forFrame : PerRun<Waiting>().forFixedStep;
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter) {
  _waiter = waiter;
  WaitsOf(_terms.phase).push_back(this);
}

void Wait::await_resume() const {
  if (_error) std::rethrow_exception(_error);
  _terms.token.ThrowIfCancelled();
}

bool Wait::IsOver() {
  if (_terms.token.IsCancelled()) return true;
  if (Time::Frame() < _terms.firstFrame || Time::Now(_terms.clock) < _terms.deadline) return false;
  try {
    return !_terms.condition || _terms.condition();
  } catch (...) {
    // The condition may be running in ResumeDue's loop, so its failure is kept and thrown by
    // await_resume, inside the coroutine that waits.
    _error = std::current_exception();
    return true;
  }
}

void Wait::ResumeDue(Phase phase) {
  auto& waits = WaitsOf(phase);
  // With the count taken beforehand, a wait begun during this pass is first asked in the next.
  // Resuming can grow the vector, hence an index and not an iterator.
  for (std::size_t i = 0, count = waits.size(); i < count; ++i) {
    // The slot is emptied first, because the Wait may be gone once its coroutine runs on.
    if (waits[i]->IsOver()) std::exchange(waits[i], nullptr)->_waiter.resume();
  }
  std::erase(waits, nullptr);
}

void Wait::AbandonAll() { PerRun<Waiting>() = {}; }

Wait DelayOn(Clock clock, Seconds duration, CancellationToken token) {
  return Wait({.token = token,
               .firstFrame = Time::Frame() + 1,
               .clock = clock,
               .deadline = Time::Now(clock) + duration.count() - ROUNDING_SLACK});
}

Wait Delay(Seconds duration, CancellationToken token) { return DelayOn(Clock::Game, duration, token); }

Wait RealDelay(Seconds duration, CancellationToken token) { return DelayOn(Clock::Real, duration, token); }

Wait NextFrame(CancellationToken token) { return Wait({.token = token, .firstFrame = Time::Frame() + 1}); }

Wait NextFixedStep(CancellationToken token) {
  return Wait({.token = token, .phase = Wait::Phase::FixedStep});
}

Wait Until(std::function<bool()> condition, CancellationToken token) {
  return Wait({.token = token, .condition = std::move(condition)});
}
