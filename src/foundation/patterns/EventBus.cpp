/*
 * Keeps one list of listeners per event type, sorted by priority, and walks it for each event. An
 * event raised during a dispatch is queued, and the outermost call drains the queue before it
 * returns. Unsubscribing just cancels a token; the entry is erased when nothing is walking its
 * list.
 */
#include "foundation/patterns/EventBus.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace DUZ::DesignPattern {

void EventBus::Channel::DropCancelled() {
  listeners.remove_if([](const Listener& listener) { return listener.token.IsCancelled(); });
  sizeAfterDrop = listeners.size();
}

void EventBus::Subscribe(std::type_index type, Listener listener) {
  Channel& channel = _channels[type];
  auto& listeners = channel.listeners;
  // Sweeping only when the list has doubled keeps the subscriptions of a whole board linear.
  if (&channel != _current && listeners.size() > 2 * channel.sizeAfterDrop) channel.DropCancelled();
  // Searching from the back finds the last listener of at least this priority, and `base()` is the
  // place after it: into 5, 3, 1 a new 3 goes before the 1.
  const auto before = std::find_if(listeners.rbegin(), listeners.rend(), [&](const Listener& other) {
    return other.priority >= listener.priority;
  });
  listeners.insert(before.base(), std::move(listener));
}

void EventBus::Unsubscribe(std::type_index type, const HandlerId& id) {
  for (Listener& listener : _channels[type].listeners) {
    if (listener.id == id) listener.token = CancellationToken::AlreadyCancelled();
  }
}

bool EventBus::DispatchAndDrain(std::type_index type, IEvent& event) {
  _dispatching = true;
  const bool consumed = Dispatch(type, event);
  // The queued call owns its event, so it is popped only after it has run.
  for (; !_queue.empty(); _queue.pop_front()) _queue.front()();
  _dispatching = false;
  return consumed;
}

bool EventBus::Dispatch(std::type_index type, IEvent& event) {
  const auto found = _channels.find(type);
  if (found == _channels.end()) return false;
  Channel& channel = found->second;
  _current = &channel;
  _consumed = false;
  for (const Listener& listener : channel.listeners) {
    if (!listener.token.IsCancelled()) Log::Guarded([&] { listener.call(event); });
    if (_consumed) break;
  }
  _current = nullptr;
  channel.DropCancelled();
  return _consumed;
}

}  // namespace DUZ::DesignPattern
