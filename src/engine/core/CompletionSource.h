#pragma once

#include "engine/core/Task.h"

// A task that is ended by hand. Copies share it. Its waiters go on inside the call that ends it, and only the
// first such call counts: the later ones return false.
template <class T = void>
class CompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(_outcome); }
  bool IsDone() const { return _outcome->IsDone(); }

  template <class... Value>
  bool Complete(Value&&... value) const {
    static_assert(sizeof...(Value) == (std::is_void_v<T> ? 0 : 1));
    if (IsDone()) return false;
    if constexpr (!std::is_void_v<T>) _outcome->value.emplace(std::forward<Value>(value)...);
    return Finish();
  }

  bool Fail(std::exception_ptr error) const {
    if (IsDone()) return false;
    _outcome->SetError(std::move(error));
    return Finish();
  }

  bool Cancel() const { return Fail(std::make_exception_ptr(Cancelled())); }

 private:
  bool Finish() const {
    const auto outcome = _outcome;  // A waiter may destroy this source.
    outcome->Finish();
    return true;
  }

  std::shared_ptr<detail::TaskOutcome<T>> _outcome = detail::MakeOutcome<T>();
};
