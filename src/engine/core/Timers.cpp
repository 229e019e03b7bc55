/*
 * Runs each delayed or repeated call as a forgotten task, which waits on the chosen clock.
 */
#include "engine/core/Timers.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Task.h"

namespace {

Task<> RunOnce(Seconds delay, CancellationToken token, std::function<void()> call, Clock clock) {
  co_await DelayOn(clock, delay, token);
  call();
}

Task<> RunRepeatedly(Seconds interval, CancellationToken token, std::function<void()> call, Clock clock) {
  double due = Time::Now(clock);
  while (true) {
    // Counts from the last due time, not from now: due at 1 but woken at 1.01, an interval of 1
    // waits 0.99. After a stall, missed beats are dropped.
    due = std::max(due + interval.count(), Time::Now(clock));
    co_await DelayOn(clock, Seconds(due - Time::Now(clock)), token);
    Log::Guarded(call);
  }
}

}  // namespace

void CallAfter(Seconds delay, CancellationToken token, std::function<void()> call, Clock clock) {
  RunOnce(delay, token, std::move(call), clock).Forget();
}

void CallEvery(Seconds interval, CancellationToken token, std::function<void()> call, Clock clock) {
  RunRepeatedly(interval, token, std::move(call), clock).Forget();
}
