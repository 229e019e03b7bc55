#pragma once

#include "engine/Engine.h"
#include "engine/input/Input.h"

// Touches the screen, in pixels from the bottom left, and runs one frame for each step.
class Finger {
 public:
  // The length of a step's frame, whatever frame time the test itself runs at.
  static constexpr Seconds FRAME_TIME{1 / 60.0f};

  explicit Finger(Engine& engine, int id = 0) : _engine(engine), _id(id) {}

  Finger& Down(Vec2 position) { return Step(Input::QueueTouchDown, position); }
  Finger& Move(Vec2 position) { return Step(Input::QueueTouchMove, position); }
  Finger& Up() { return Step(Input::QueueTouchUp, _position); }
  Finger& Tap(Vec2 position) { return Down(position).Up(); }

 private:
  Finger& Step(void (*queue)(int, Vec2), Vec2 position) {
    _position = position;
    queue(_id, position);
    _engine.Step(FRAME_TIME);
    return *this;
  }

  Engine& _engine;
  int _id;
  Vec2 _position{0};
};
