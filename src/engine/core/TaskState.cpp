/*
 * Keeps a task's outcome and resumes those who wait for it, the first waiter before the later
 * ones. Unfinished coroutines form a doubly linked list, through which the end of the run reaches
 * them.
 */
#include "engine/core/TaskState.h"

#include "engine/core/Log.h"

namespace detail {

TaskState::~TaskState() { LogUnseenError(); }

void TaskState::RethrowError() {
  if (!_error) return;
  _errorSeen = true;
  std::rethrow_exception(_error);
}

void TaskState::Forget() {
  _forgotten = true;
  if (_done) LogUnseenError();
}

void TaskState::AddWaiter(std::coroutine_handle<> waiter, CancellationToken waiterLife) {
  if (_firstWaiter.coroutine) {
    _laterWaiters.push_back({waiter, waiterLife});
  } else {
    _firstWaiter = {waiter, waiterLife};
  }
}

void TaskState::Finish() {
  _done = true;
  const Waiter first = std::exchange(_firstWaiter, {});
  if (first.coroutine && !first.life.IsCancelled()) first.coroutine.resume();
  for (const Waiter& waiter : std::exchange(_laterWaiters, {})) {
    if (!waiter.life.IsCancelled()) waiter.coroutine.resume();
  }
  // Comes after the waiters, since one that rethrows the error marks it as seen, and it is then
  // not logged.
  if (_forgotten) LogUnseenError();
}

void TaskState::LogUnseenError() {
  if (_error && !std::exchange(_errorSeen, true)) Log::Exception(_error);
}

TaskFrame::TaskFrame() : _older(std::exchange(s_newest, this)) {
  if (_older) _older->_newer = this;
}

TaskFrame::~TaskFrame() {
  if (_older) _older->_newer = _newer;
  (_newer ? _newer->_older : s_newest) = _older;
}

// Destroying a coroutine runs ~TaskFrame, which moves s_newest on to the next older one.
void TaskFrame::DestroyAll() {
  while (s_newest) s_newest->_coroutine.destroy();
}

}  // namespace detail
