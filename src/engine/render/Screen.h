#pragma once

#include "engine/core/Math.h"

// What the game is drawn on. Screen points are pixels from the bottom left, y up.
namespace Screen {

// The facts of the display, told by whoever owns it.
struct Device {
  Vec2Int size{540, 1170};
  float refreshRate = 60;
  // The pixels that a notch or a system bar hides.
  float topInset = 0;
  float bottomInset = 0;
};

const Device& GetDevice();
void SetDevice(const Device& device);

// The size that is rendered: the device's, scaled down to the width cap.
Vec2Int Size();
Rect Bounds();
Rect SafeArea();
float RefreshRate();

// A wider device is rendered at this width and its own aspect ratio, and the picture is stretched.
void SetMaxWidth(int pixels);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
bool IsVsyncOn();
void SetVsync(bool on);

}  // namespace Screen
