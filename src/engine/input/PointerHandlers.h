#pragma once

#include "engine/core/Math.h"

// A component hears of touches by deriving from these. A touch is offered to the object under the finger and
// then to its ancestors; the first that has a running handler gets it, and keeps it until the finger lifts.

// Positions are screen pixels from the bottom left.
struct PointerEvent {
  int id = 0;
  Vec2 position{0};
  Vec2 delta{0};
  Vec2 pressPosition{0};
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// The press is over: the finger lifted, wherever it is, or the touch was cancelled or became a parent's drag.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// The finger lifted over the object that it came down on. It follows OnPointerUp.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// A drag begins once the finger has left the place of the press.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};
