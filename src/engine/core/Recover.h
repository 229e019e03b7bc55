#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Task.h"

// One way to go on after a task has failed, and one way to undo a step when a flow fails.

// How a failure that the caller goes on from is written.
struct FailureReport {
  // None writes nothing. Exception writes the message alone, with no context, and counts the failure as one
  // nobody handled.
  std::optional<Log::Level> level = Log::Level::Exception;
  // Comes before the failure's message, or stands alone without it.
  std::string context;
  bool withMessage = true;
};

namespace detail {

void WriteFailure(const FailureReport& report, const std::exception& failure);

// What a recovered task gives: its value if it has one, or else whether it succeeded.
template <class T>
using Recovered = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;

// What a cancellation of the awaited task does: go on as a cancellation, or give the fallback unwritten.
enum class OnCancel { Rethrow, Fallback };

template <class Failure, class R, class T>
Task<R> Attempt(Task<T> task, FailureReport report, R fallback, OnCancel onCancel) {
  static_assert(std::is_base_of_v<std::exception, Failure>);
  try {
    if constexpr (std::is_void_v<T>) {
      co_await task;
      co_return true;
    } else {
      co_return R(co_await task);
    }
  } catch (const Cancelled&) {
    if (onCancel == OnCancel::Rethrow) throw;
  } catch (const Failure& failure) {
    WriteFailure(report, failure);
  }
  co_return std::move(fallback);
}

}  // namespace detail

// Awaits the task. A failure of the kind `Failure` is written as the report says and gives the fallback; a
// cancellation goes on as a cancellation, and is never written.
template <class Failure = std::exception, class T>
  requires(!std::is_void_v<T>)
Task<T> Recover(Task<T> task, FailureReport report, std::type_identity_t<T> fallback) {
  return detail::Attempt<Failure, T>(std::move(task), std::move(report), std::move(fallback),
                                     detail::OnCancel::Rethrow);
}

// The same, giving none for a failed task, or false for a failed Task<> and true for one that succeeded.
template <class Failure = std::exception, class T>
  requires(!std::same_as<T, bool>)
Task<detail::Recovered<T>> Recover(Task<T> task, FailureReport report) {
  return detail::Attempt<Failure, detail::Recovered<T>>(std::move(task), std::move(report), {},
                                                        detail::OnCancel::Rethrow);
}

// For a flow that promises never to throw: like Recover, but a cancellation too gives the fallback,
// unwritten.
template <class Failure = std::exception, class T>
  requires(!std::is_void_v<T>)
Task<T> Settle(Task<T> task, FailureReport report, std::type_identity_t<T> fallback) {
  return detail::Attempt<Failure, T>(std::move(task), std::move(report), std::move(fallback),
                                     detail::OnCancel::Fallback);
}

template <class Failure = std::exception, class T>
  requires(!std::same_as<T, bool>)
Task<detail::Recovered<T>> Settle(Task<T> task, FailureReport report) {
  return detail::Attempt<Failure, detail::Recovered<T>>(std::move(task), std::move(report), {},
                                                        detail::OnCancel::Fallback);
}

// Awaits the step, and runs the undo before its failure or cancellation goes on. A step still waiting when
// the run ends is freed without being resumed, and runs no undo: nothing of the game may run then.
template <class T>
Task<T> UndoOnFailure(Task<T> step, std::function<void()> undo) {
  try {
    co_return co_await step;
  } catch (...) {
    Log::Guarded(undo);
    throw;
  }
}

// Awaits the step, and runs `after` however it ends: before its failure or cancellation goes on, or once it
// has succeeded. A step still waiting when the run ends is freed without being resumed, and runs nothing.
template <class T>
Task<T> Finally(Task<T> step, std::function<void()> after) {
  if constexpr (std::is_void_v<T>) {
    co_await UndoOnFailure(std::move(step), after);
    after();
  } else {
    T result = co_await UndoOnFailure(std::move(step), after);
    after();
    co_return result;
  }
}
