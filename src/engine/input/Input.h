#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger in this frame. Positions are screen pixels from the bottom left, y up.
struct Touch {
  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  // Since the frame before.
  Vec2 delta{0};
};

enum class Key { Backspace, Delete, Enter, Escape, Tab, Left, Right, Up, Down, Home, End };

// What the player does in this frame. Events are queued as they come, and take effect when a frame begins.
namespace Input {

// In the order they came down. A finger that lifts is listed for one last frame.
std::span<const Touch> Touches();
// The first of them, or null.
const Touch* PrimaryTouch();
// Where a finger was last seen.
Vec2 PointerPosition();
std::span<const Key> PressedKeys();
// UTF-8, typed or pasted.
const std::string& TypedText();

// A finger gets one phase a frame, so a tap that is quicker than a frame is spread over two.
void QueueTouchDown(int id, Vec2 position);
void QueueTouchMove(int id, Vec2 position);
void QueueTouchUp(int id, Vec2 position);
void QueueKey(Key key);
void QueueText(std::string_view text);
// Drops the queued touches, and ends those under way as cancelled in the next frame.
void CancelTouches();

void BeginFrame();

}  // namespace Input
