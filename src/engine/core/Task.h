#pragma once

#include <optional>
#include <type_traits>

#include "engine/core/TaskState.h"
#include "engine/core/Wait.h"

// A coroutine that starts at once and runs to its first wait. It takes its arguments by value, and is never a
// capturing lambda: the captures would die at that first wait.
//
// A member task keeps its object's memory until it ends, and runs on after that object is destroyed unless it
// waits with the object's token. Copies of a Task share one outcome, and any number of tasks may await it.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::TaskFrame, detail::TaskResult<T> {
    promise_type() = default;
    template <class Self, class... Args>
    explicit promise_type(Self& self, Args&...) {
      Hold(self);
    }
    static void* operator new(std::size_t size) { return detail::FramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
      detail::FramePool::Free(frame, size);
    }

    Task get_return_object() {
      _coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
      return Task(this->outcome);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    detail::FinishTask final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->outcome->SetError(std::current_exception()); }
  };

  explicit Task(std::shared_ptr<detail::TaskOutcome<T>> outcome) : _outcome(std::move(outcome)) {}

  // True however it ended.
  bool IsDone() const { return _outcome->IsDone(); }
  bool HasSucceeded() const { return IsDone() && !_outcome->HasError(); }

  // The value of a task that is done. It throws the task's failure or cancellation.
  T Result() const {
    _outcome->RethrowError();
    if constexpr (!std::is_void_v<T>) return _outcome->value.value();
  }

  // Leaves it to the frame loop, which logs its failure and passes over its cancellation.
  void Forget() const { _outcome->Forget(); }

  auto operator co_await() const {
    struct Awaiter {
      bool await_ready() const { return task.IsDone(); }
      void await_suspend(std::coroutine_handle<> waiter) {
        task._outcome->AddWaiter(waiter, life.emplace().Token());
      }
      T await_resume() const { return task.Result(); }

      Task task;
      // Made only for a real wait: most awaited tasks are done already, and a board awaits thousands.
      std::optional<CancellationSource> life;
    };
    return Awaiter{*this};
  }

 private:
  std::shared_ptr<detail::TaskOutcome<T>> _outcome;
};

// Waits for all of them, and then throws the first failure among them, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

// Gives up waiting when the token is cancelled. The task itself runs on.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
  co_await Until([&] { return task.IsDone(); }, token);
  co_return task.Result();
}

// Whether the task ended, in any way, before the time ran out. The task itself runs on.
template <class T>
Task<bool> EndsWithin(Task<T> task, Seconds limit, Clock clock = Clock::Real, CancellationToken token = {}) {
  const double deadline = Time::Now(clock) + limit.count();
  co_await Until([&] { return task.IsDone() || Time::Now(clock) >= deadline; }, token);
  co_return task.IsDone();
}
