#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Cancellation.h"
#include "foundation/patterns/IEvent.h"

namespace DUZ::DesignPattern {

// Tells handlers apart: the same method on the same object is the same handler.
struct HandlerId {
  using MethodBits = std::array<std::uintptr_t, 2>;

  template <class Class, class Method>
  static HandlerId Of(const std::type_identity_t<Class>* owner, Method Class::* method) {
    return {owner, std::bit_cast<MethodBits>(method)};
  }

  bool operator==(const HandlerId&) const = default;

  const void* owner = nullptr;
  MethodBits method{};
};

// Calls an event's listeners by falling priority, and equals in the order they subscribed. An event raised by
// a listener waits until the event before it has reached everybody. A listener's failure is logged.
class EventBus {
 public:
  struct Listener {
    CancellationToken token;
    std::function<void(IEvent&)> call;
    float priority = 0;
    HandlerId id;
  };

  // True if the event was dispatched at once and a listener consumed it.
  template <std::derived_from<IEvent> Event>
  bool Raise(Event event) {
    if (!_dispatching) return DispatchAndDrain(typeid(Event), event);
    _queue.push_back([this, event = std::move(event)]() mutable { Dispatch(typeid(Event), event); });
    return false;
  }

  // Both take effect at once, also in the middle of a dispatch.
  void Subscribe(std::type_index type, Listener listener);
  void Unsubscribe(std::type_index type, const HandlerId& id);

  // Keeps the event that is being dispatched from its remaining listeners.
  void ConsumeCurrentEvent() { _consumed = true; }

 private:
  struct Channel {
    void DropCancelled();

    std::list<Listener> listeners;
    std::size_t sizeAfterDrop = 0;
  };

  bool DispatchAndDrain(std::type_index type, IEvent& event);
  bool Dispatch(std::type_index type, IEvent& event);

  std::unordered_map<std::type_index, Channel> _channels;
  std::deque<std::function<void()>> _queue;
  const Channel* _current = nullptr;
  bool _dispatching = false;
  bool _consumed = false;
};

}  // namespace DUZ::DesignPattern
