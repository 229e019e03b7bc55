#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Cancellation.h"
#include "engine/core/FramePool.h"

// The workings of Task and CompletionSource.
namespace detail {

// The outcome of a task, shared by the one who produces it and all who wait for it.
class TaskState {
 public:
  TaskState() = default;
  TaskState(const TaskState&) = delete;
  // Logs a failure that nobody looked at.
  ~TaskState();

  bool IsDone() const { return _done; }
  bool HasError() const { return _error != nullptr; }
  void SetError(std::exception_ptr error) { _error = std::move(error); }
  void RethrowError();
  void Forget();

  void AddWaiter(std::coroutine_handle<> waiter, CancellationToken waiterLife);
  void Finish();

 private:
  struct Waiter {
    std::coroutine_handle<> coroutine;
    CancellationToken life;
  };

  void LogUnseenError();

  // Nearly every task has one waiter at most, and it needs no list.
  Waiter _firstWaiter;
  std::vector<Waiter> _laterWaiters;
  std::exception_ptr _error;
  bool _done = false;
  bool _forgotten = false;
  bool _errorSeen = false;
};

template <class T>
struct TaskOutcome : TaskState {
  std::optional<T> value;
};

template <>
struct TaskOutcome<void> : TaskState {};

template <class T>
std::shared_ptr<TaskOutcome<T>> MakeOutcome() {
  return std::allocate_shared<TaskOutcome<T>>(PoolAllocator<TaskOutcome<T>>());
}

// Every unfinished coroutine is on one list, so that the end of the run can free those still waiting.
class TaskFrame {
 public:
  TaskFrame();
  TaskFrame(const TaskFrame&) = delete;
  ~TaskFrame();

  static void DestroyAll();

 protected:
  // A coroutine's first argument is its object. Its memory is held until the coroutine ends.
  template <class Self>
  void Hold(Self& self) {
    if constexpr (requires { self.KeepMemory(); }) {
      _owner = self.KeepMemory();
    } else if constexpr (requires { self.weak_from_this(); }) {
      _owner = self.weak_from_this().lock();
    }
  }

  std::coroutine_handle<> _coroutine;

 private:
  static inline TaskFrame* s_newest = nullptr;

  TaskFrame* _older = nullptr;
  TaskFrame* _newer = nullptr;
  std::shared_ptr<const void> _owner;
};

template <class T>
struct TaskResult {
  void return_value(T value) { outcome->value.emplace(std::move(value)); }

  std::shared_ptr<TaskOutcome<T>> outcome = MakeOutcome<T>();
};

template <>
struct TaskResult<void> {
  void return_void() {}

  std::shared_ptr<TaskOutcome<void>> outcome = MakeOutcome<void>();
};

// Frees the coroutine first, so that its locals have gone by the time its waiters go on.
struct FinishTask : std::suspend_always {
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) noexcept {
    const auto outcome = std::move(coroutine.promise().outcome);
    coroutine.destroy();
    outcome->Finish();
  }
};

}  // namespace detail
