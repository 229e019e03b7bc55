#pragma once

#include "engine/core/Signal.h"

// A value that tells its listeners what it is when they subscribe, and again whenever it changes.
template <class T>
class Observable {
 public:
  explicit Observable(T value = {}) : _value(std::move(value)) {}

  const T& Get() const { return _value; }

  void Set(T value) {
    if (value == _value) return;
    _value = std::move(value);
    _changed.Emit(_value);
  }

  void Subscribe(CancellationToken token, std::function<void(T)> listener) {
    _changed.Subscribe(token, listener);
    Log::Guarded([&] { listener(_value); });
  }

 private:
  T _value;
  Signal<T> _changed;
};
