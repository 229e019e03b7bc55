#pragma once

#include <type_traits>

#include "engine/core/PerRun.h"
#include "foundation/patterns/EventBus.h"

namespace DUZ::DesignPattern {

// The run's one event bus. A listener listens until its token is cancelled. It may take the event by value or
// by reference, or take nothing; the event type has to be named unless a method's parameter gives it.
class EventManager {
 public:
  static EventBus& Bus() { return PerRun<EventBus>(); }

  template <std::derived_from<IEvent> Event>
  static bool Raise(const Event& event) {
    return Bus().Raise(event);
  }

  template <std::derived_from<IEvent> Event, class Handler>
  static void SubscribeTo(CancellationToken token, Handler handler, float priority = 0) {
    Bus().Subscribe(typeid(Event), {token, Untyped<Event>(std::move(handler)), priority});
  }

  template <class Event = void, class Owner, class Class, class Method>
  static void SubscribeTo(CancellationToken token, Owner* owner, Method Class::* method, float priority = 0) {
    using Heard = typename EventOf<Event, Method>::Type;
    Bus().Subscribe(typeid(Heard), {token, Untyped<Heard>(std::bind_front(method, owner)), priority,
                                    HandlerId::Of(owner, method)});
  }

  template <class Event = void, class Owner, class Class, class Method>
  static void UnsubscribeFrom(Owner* owner, Method Class::* method) {
    Bus().Unsubscribe(typeid(typename EventOf<Event, Method>::Type), HandlerId::Of(owner, method));
  }

 private:
  template <class Named, class Method>
  struct EventOf {
    using Type = Named;
  };

  template <class Result, class Parameter>
  struct EventOf<void, Result(Parameter)> {
    using Type = std::remove_cvref_t<Parameter>;
  };

  template <class Result, class Parameter>
  struct EventOf<void, Result(Parameter) const> : EventOf<void, Result(Parameter)> {};

  template <std::derived_from<IEvent> Event, class Handler>
  static std::function<void(IEvent&)> Untyped(Handler handler) {
    return [handler = std::move(handler)]([[maybe_unused]] IEvent& event) mutable {
      if constexpr (std::invocable<Handler&, Event&>) {
        handler(static_cast<Event&>(event));
      } else {
        handler();
      }
    };
  }
};

}  // namespace DUZ::DesignPattern

namespace Game {
using DUZ::DesignPattern::EventManager;
}
