/*
 * Holds the display's facts and the frame settings in one state per run, and derives the rendered
 * size, bounds and safe area from them on each call, so a new device or width cap shows at once.
 */
#include "engine/render/Screen.h"

#include <limits>

#include "engine/core/PerRun.h"

namespace Screen {
namespace {

struct State {
  Device device;
  int maxWidth = std::numeric_limits<int>::max();
  int targetFrameRate = 60;
  bool vsync = false;
};

}  // namespace

const Device& GetDevice() { return PerRun<State>().device; }
void SetDevice(const Device& device) { PerRun<State>().device = device; }

Vec2Int Size() {
  const Vec2Int native = GetDevice().size;
  const int maxWidth = PerRun<State>().maxWidth;
  if (native.x <= maxWidth) return native;
  // A device of 540 by 1170 under a cap of 270 is rendered at 270 by 585.
  const float aspect = static_cast<float>(native.x) / static_cast<float>(native.y);
  return {maxWidth, std::max(1, RoundToInt(static_cast<float>(maxWidth) / aspect))};
}

Rect Bounds() { return {Vec2(0), Size()}; }

Rect SafeArea() {
  const Device& device = GetDevice();
  const Vec2 size = Size();
  // Insets are in device pixels: if 1170 rows are rendered as 585, a top inset of 100 takes off
  // 50.
  const float scale = size.y / static_cast<float>(device.size.y);
  return {{0, device.bottomInset * scale}, {size.x, size.y - device.topInset * scale}};
}

float RefreshRate() { return GetDevice().refreshRate; }
void SetMaxWidth(int pixels) { PerRun<State>().maxWidth = std::max(1, pixels); }

int TargetFrameRate() { return PerRun<State>().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) {
  PerRun<State>().targetFrameRate = std::max(1, framesPerSecond);
}
bool IsVsyncOn() { return PerRun<State>().vsync; }
void SetVsync(bool on) { PerRun<State>().vsync = on; }

}  // namespace Screen
