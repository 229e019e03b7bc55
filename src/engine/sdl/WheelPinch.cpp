/*
 * Turns wheel notches into queued touches of two made-up fingers. Turn adds to a pending distance,
 * and each QueueTouches call takes the gesture one step on: press, move while enough distance is
 * left, lift the left finger, then lift the right one a call later.
 */
#include "engine/sdl/WheelPinch.h"

#include "engine/input/Input.h"

namespace {

constexpr int LEFT_FINGER = -1;
constexpr int RIGHT_FINGER = -2;
constexpr float FAR_AWAY = 50000;
constexpr float PIXELS_PER_NOTCH = 50;
constexpr float SHARE_PER_FRAME = 0.3f;
// A slower pinch would be taken for a pan.
constexpr float MIN_STEP = 4;

Vec2 Left(float spread) { return {-spread / 2, -FAR_AWAY}; }
Vec2 Right(float spread) { return {spread / 2, -FAR_AWAY}; }

}  // namespace

void WheelPinch::Turn(float notches) { _pending += notches * PIXELS_PER_NOTCH; }

// The fingers lift one after the other, as real ones do.
void WheelPinch::QueueTouches() {
  const bool turning = std::abs(_pending) >= MIN_STEP;
  if (_stage == Stage::Lifting) {
    Input::QueueTouchUp(RIGHT_FINGER, Right(_spread));
    _stage = Stage::Idle;
  } else if (turning) {
    _stage == Stage::Idle ? Press() : Move();
  } else if (_stage == Stage::Pinching) {
    Input::QueueTouchUp(LEFT_FINGER, Left(_spread));
    _stage = Stage::Lifting;
  }
}

void WheelPinch::Press() {
  _stage = Stage::Pinching;
  _spread = FAR_AWAY;
  Input::QueueTouchDown(LEFT_FINGER, Left(_spread));
  Input::QueueTouchDown(RIGHT_FINGER, Right(_spread));
}

void WheelPinch::Move() {
  // One notch gives steps of 15, 10.5, 7.35, 5.145 and three of 4, and the last 0.005 stays
  // pending. QueueTouches lets through no less than MIN_STEP, so a step cannot overshoot.
  const float step = std::copysign(std::max(std::abs(_pending) * SHARE_PER_FRAME, MIN_STEP), _pending);
  _pending -= step;
  _spread += step;
  Input::QueueTouchMove(LEFT_FINGER, Left(_spread));
  Input::QueueTouchMove(RIGHT_FINGER, Right(_spread));
}
