/*
 * Turns input events, queued at any time between frames, into one steady picture for the whole
 * frame. BeginFrame swaps in the queued keys and text, settles the touches of the last frame and
 * then applies the queued touch events in order. An event that would give a finger a second phase
 * in the same frame is held back and becomes the start of the next queue.
 */
#include "engine/input/Input.h"

#include <vector>

#include "engine/core/PerRun.h"

namespace Input {
namespace {

struct TouchEvent {
  int id;
  TouchPhase phase;
  Vec2 position;
};

struct Keyboard {
  std::vector<Key> keys;
  std::string text;
};

struct State {
  std::vector<Touch> touches;
  std::vector<TouchEvent> queue;
  // Events that have to wait for the next frame.
  std::vector<TouchEvent> heldBack;
  Vec2 pointer{0};
  Keyboard keyboard;
  Keyboard queuedKeyboard;
};

Touch* FindTouch(State& state, int id) {
  const auto touch = std::ranges::find(state.touches, id, &Touch::id);
  return touch == state.touches.end() ? nullptr : &*touch;
}

void SettleTouches(State& state) {
  std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
}

// A tap queued whole before one frame shows the rule: the down adds a touch in phase Began, so the
// up waits. In the next frame the touch has settled to Stationary and the up can end it. Only
// moves may join a move.
bool MustWait(State& state, const TouchEvent& event) {
  // Once one event of a finger waits, its later ones wait too, or they would overtake it.
  if (std::ranges::count(state.heldBack, event.id, &TouchEvent::id) > 0) return true;
  const Touch* touch = FindTouch(state, event.id);
  if (!touch || touch->phase == TouchPhase::Stationary) return false;
  return touch->phase != TouchPhase::Moved || event.phase != TouchPhase::Moved;
}

void Advance(State& state, Touch& touch, const TouchEvent& event) {
  if (event.phase == TouchPhase::Began) {
    // Its lifting was never reported: the old touch is called off, and the new one follows.
    touch.phase = TouchPhase::Cancelled;
    state.heldBack.push_back(event);
  } else if (event.phase != TouchPhase::Moved || event.position != touch.position) {
    touch.phase = event.phase;
    // Moves add up: from x 10 to 14 and on to 20 in one frame gives 4 + 6 = 10.
    touch.delta += event.position - touch.position;
    touch.position = state.pointer = event.position;
  }
}

void Apply(State& state, const TouchEvent& event) {
  if (MustWait(state, event)) {
    state.heldBack.push_back(event);
  } else if (Touch* touch = FindTouch(state, event.id)) {
    Advance(state, *touch, event);
  } else if (event.phase == TouchPhase::Began) {
    // Only a down makes a touch. A move or an up with an unknown id is dropped.
    state.touches.push_back({.id = event.id, .position = event.position});
    state.pointer = event.position;
  }
}

void Queue(TouchEvent event) { PerRun<State>().queue.push_back(event); }

}  // namespace

std::span<const Touch> Touches() { return PerRun<State>().touches; }
const Touch* PrimaryTouch() { return Touches().empty() ? nullptr : &Touches().front(); }
Vec2 PointerPosition() { return PerRun<State>().pointer; }
std::span<const Key> PressedKeys() { return PerRun<State>().keyboard.keys; }
const std::string& TypedText() { return PerRun<State>().keyboard.text; }

void QueueTouchDown(int id, Vec2 position) { Queue({id, TouchPhase::Began, position}); }
void QueueTouchMove(int id, Vec2 position) { Queue({id, TouchPhase::Moved, position}); }
void QueueTouchUp(int id, Vec2 position) { Queue({id, TouchPhase::Ended, position}); }
void QueueKey(Key key) { PerRun<State>().queuedKeyboard.keys.push_back(key); }
void QueueText(std::string_view text) { PerRun<State>().queuedKeyboard.text += text; }

void CancelTouches() {
  PerRun<State>().queue.clear();
  // A touch that is already over gets one too, but it is gone before the event is applied, so
  // nothing comes of it.
  for (const Touch& touch : Touches()) Queue({touch.id, TouchPhase::Cancelled, touch.position});
}

void BeginFrame() {
  State& state = PerRun<State>();
  state.keyboard = std::exchange(state.queuedKeyboard, {});
  SettleTouches(state);
  for (const TouchEvent& event : state.queue) Apply(state, event);
  state.queue.clear();
  // The held events go in front of all that is queued from now on, and heldBack is empty again
  // between frames.
  std::swap(state.queue, state.heldBack);
}

}  // namespace Input
