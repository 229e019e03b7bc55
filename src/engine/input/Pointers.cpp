/*
 * Follows each finger from press to lift and calls the pointer handlers of the objects it took
 * hold of. Dispatch reads the touches of the frame, so it belongs after Input::BeginFrame. A new
 * touch goes to Begin, which picks the object and fixes the targets in a Press; later phases find
 * that Press by touch id and go through Continue to Move or End.
 */
#include "engine/input/Pointers.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Object.h"

namespace Pointers {
namespace {

constexpr float DRAG_THRESHOLD_PIXELS = 10;

// What one finger has taken hold of.
struct Press {
  PointerEvent event;
  bool onUi = false;
  // The nearest with a down, up or click handler, so it may be a child of `clicked`. Empty once
  // the up has been sent.
  Handle<Object> pressed;
  Handle<Object> clicked;
  Handle<Object> dragged;
  bool dragging = false;
  // Set when the touch ends, but the press stays until the next Dispatch, so IsTakenByUi still
  // answers in the frame of the lift.
  bool over = false;
};

struct State {
  Picker pickUi;
  Picker pickWorld;
  std::vector<Press> presses;
};

Object* PickWith(const Picker& picker, Vec2 position) { return picker ? picker(position) : nullptr; }

Object* Pick(Vec2 position) {
  Object* onUi = PickWith(PerRun<State>().pickUi, position);
  return onUi ? onUi : PickWith(PerRun<State>().pickWorld, position);
}

template <class Handler>
Handler* AsRunning(Component& component) {
  return component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// The nearest of an object and its ancestors that has one of these handlers.
template <class... Handlers>
Object* FindTarget(Object* object) {
  for (; object; object = object->Parent()) {
    for (int i = 0; i < object->ComponentCount(); ++i) {
      if ((AsRunning<Handlers>(object->ComponentAt(i)) || ...)) return object;
    }
  }
  return nullptr;
}

template <class Handler>
void Send(const Handle<Object>& target, void (Handler::*hook)(const PointerEvent&),
          const PointerEvent& event) {
  // Target and count are checked again before each component, because a handler may destroy the
  // object or change its components.
  for (int i = 0; target && i < target->ComponentCount(); ++i) {
    if (auto* handler = AsRunning<Handler>(target->ComponentAt(i))) {
      Log::Guarded([&] { (handler->*hook)(event); });
    }
  }
}

void Begin(const Touch& touch) {
  Object* hit = Pick(touch.position);
  const Press& press = PerRun<State>().presses.emplace_back(Press{
      .event = {.id = touch.id, .position = touch.position, .pressPosition = touch.position},
      .onUi = IsOverUi(touch.position),
      .pressed = FindTarget<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit),
      .clicked = FindTarget<IPointerClickHandler>(hit),
      .dragged = FindTarget<IDragHandler>(hit),
  });
  Send(press.pressed, &IPointerDownHandler::OnPointerDown, press.event);
}

void Release(Press& press) {
  // The handle is emptied first, so a press that a drag has released gets no second up when the
  // finger lifts.
  Send(std::exchange(press.pressed, {}), &IPointerUpHandler::OnPointerUp, press.event);
}

// A list that starts to scroll takes the touch away from the button in it.
void BeginDrag(Press& press) {
  press.dragging = true;
  press.clicked = nullptr;
  // An object that takes both the press and the drag keeps its press until the finger lifts.
  if (press.pressed != press.dragged) Release(press);
}

void Move(Press& press) {
  const float travel = glm::distance(press.event.position, press.event.pressPosition);
  // Measured straight from the press: from (100, 100) to (106, 108) is exactly 10 and no drag yet,
  // while (107, 108) is about 10.6 and begins one.
  if (press.dragged && !press.dragging && travel > DRAG_THRESHOLD_PIXELS) BeginDrag(press);
  if (press.dragging) Send(press.dragged, &IDragHandler::OnDrag, press.event);
}

void End(Press& press, bool lifted) {
  press.over = true;
  // Decided before Release, since an up handler may change what lies under the finger. Comparing
  // click targets, not the picked objects, lets the finger end on another child of the same
  // button.
  const bool isClick = lifted && press.clicked &&
                       press.clicked == FindTarget<IPointerClickHandler>(Pick(press.event.position));
  Release(press);
  if (isClick) Send(press.clicked, &IPointerClickHandler::OnPointerClick, press.event);
  if (press.dragging) Send(press.dragged, &IDragHandler::OnEndDrag, press.event);
}

Press* FindPress(int touchId) {
  for (Press& press : PerRun<State>().presses) {
    if (press.event.id == touchId) return &press;
  }
  return nullptr;
}

void Continue(Press& press, const Touch& touch) {
  press.event.position = touch.position;
  press.event.delta = touch.delta;
  if (touch.phase == TouchPhase::Moved) Move(press);
  if (touch.IsOver()) End(press, touch.phase == TouchPhase::Ended);
}

}  // namespace

void SetUiPicker(Picker picker) { PerRun<State>().pickUi = std::move(picker); }
void SetWorldPicker(Picker picker) { PerRun<State>().pickWorld = std::move(picker); }

bool IsOverUi(Vec2 screenPosition) { return PickWith(PerRun<State>().pickUi, screenPosition) != nullptr; }

bool IsTakenByUi(int touchId) {
  const Press* press = FindPress(touchId);
  return press && press->onUi;
}

void Dispatch() {
  // Ended presses go first, so that a new touch with a reused id cannot find the old one.
  std::erase_if(PerRun<State>().presses, [](const Press& press) { return press.over; });
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) {
      Begin(touch);
    } else if (Press* press = FindPress(touch.id)) {
      Continue(*press, touch);
    }
  }
}

}  // namespace Pointers
