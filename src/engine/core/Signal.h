#pragma once

#include <bit>
#include <functional>
#include <list>
#include <memory>

#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"

// Calls its listeners in the order they subscribed. A listener may unsubscribe, or destroy the signal, in the
// middle of a call; one that subscribes then is first called the next time. A listener's failure is logged.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&&) noexcept = default;

  // Listens until the token is cancelled.
  void Subscribe(CancellationToken token, Listener listener) {
    if (!_state) _state = std::make_shared<State>();
    // Now and then, so that a signal that is never emitted does not grow for ever.
    if (std::has_single_bit(_state->entries.size())) _state->DropCancelled();
    _state->entries.push_back({token, std::move(listener)});
  }

  template <class Owner, class Method>
  void Subscribe(CancellationToken token, Owner* owner, Method method) {
    Subscribe(token, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  [[nodiscard]] Subscription Subscribe(Listener listener) {
    Subscription subscription;
    Subscribe(subscription.Token(), std::move(listener));
    return subscription;
  }

  void Emit(Args... args) const {
    const std::shared_ptr<State> state = _state;
    if (!state) return;
    ++state->depth;
    auto entry = state->entries.begin();
    for (auto left = state->entries.size(); left > 0; --left, ++entry) {
      if (!entry->token.IsCancelled()) Log::Guarded([&] { entry->listener(args...); });
    }
    --state->depth;
    state->DropCancelled();
  }

  bool HasListeners() const {
    if (!_state) return false;
    for (const Entry& entry : _state->entries) {
      if (!entry.token.IsCancelled()) return true;
    }
    return false;
  }

  void Clear() {
    if (!_state) return;
    for (Entry& entry : _state->entries) entry.token = CancellationToken::AlreadyCancelled();
    _state->DropCancelled();
  }

 private:
  struct Entry {
    CancellationToken token;
    Listener listener;
  };

  struct State {
    void DropCancelled() {
      if (depth == 0) entries.remove_if([](const Entry& entry) { return entry.token.IsCancelled(); });
    }

    std::list<Entry> entries;
    int depth = 0;
  };

  std::shared_ptr<State> _state;
};
