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
  _waiters.push_back({waiter, waiterLife});
}

void TaskState::Finish() {
  _done = true;
  for (const Waiter& waiter : std::exchange(_waiters, {})) {
    if (!waiter.life.IsCancelled()) waiter.coroutine.resume();
  }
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

void TaskFrame::DestroyAll() {
  while (s_newest) s_newest->_coroutine.destroy();
}

}  // namespace detail
