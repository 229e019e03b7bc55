#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Cancellation.h"

// Thrown when a handle is followed after its target has gone. A tween takes it for the end of its target.
class StaleHandle : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {
[[noreturn]] void ThrowStaleHandle(const std::type_info& pointerType);
}

// Refers to an object or a component without owning it. It tests false once its target is destroyed, and
// throws when it is followed then. Anything with a `WhileAlive` token can be a target.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(U* target) : _target(target) {
    if (target) _life = target->WhileAlive();
  }
  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(U& target) : Handle(&target) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  explicit operator bool() const { return !_life.IsCancelled(); }
  T* Get() const { return *this ? _target : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) detail::ThrowStaleHandle(typeid(T*));
    return _target;
  }

  // A handle stays equal to its copies after the target has gone, so it can be a key.
  bool operator==(const Handle&) const = default;
  bool operator==(const T* target) const { return Get() == target; }

 private:
  friend struct std::hash<Handle>;

  T* _target = nullptr;
  CancellationToken _life = CancellationToken::AlreadyCancelled();
};

template <class T>
Handle(T*) -> Handle<T>;

template <class T>
struct std::hash<Handle<T>> {
  std::size_t operator()(const Handle<T>& handle) const { return std::hash<T*>()(handle._target); }
};
