#pragma once

// Plays turns of the mouse wheel as two fingers that spread or close over a few frames. They come down far
// off the screen, where they can tap nothing.
class WheelPinch {
 public:
  // Away from the player spreads the fingers.
  void Turn(float notches);
  // Once a frame, before the input is read.
  void QueueTouches();

 private:
  enum class Stage { Idle, Pinching, Lifting };

  void Press();
  void Move();

  Stage _stage = Stage::Idle;
  float _spread = 0;
  float _pending = 0;
};
