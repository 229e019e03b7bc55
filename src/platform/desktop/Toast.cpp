/*
 * Builds each toast as an object with its own canvas and sets a timer that destroys it after two
 * seconds of real time. Each call makes a new one in the same place, so toasts shown in quick
 * succession overlap.
 */
#include "platform/desktop/Toast.h"

#include "engine/core/Timers.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "platform/desktop/OverlayLayout.h"
#include "platform/device/CanvasLayer.h"

namespace Platform {
namespace {

using namespace Overlay;

constexpr Seconds TOAST_TIME = 2s;
constexpr Color PLATE = Color::Rgb(0x14123a, 0.92f);
constexpr Vec2 PLATE_SIZE{860, 150};
// Clear of a banner and of the controls along the bottom of the screen.
constexpr float PLATE_RISE = 820;
constexpr Rect BOTTOM_MIDDLE{{0.5f, 0}, {0.5f, 0}};

void BuildToast(Object& root, const std::string& message) {
  root.Add<Canvas>(CanvasLayer::Toast);
  Object& plate = Box(SafePart(root), "Plate", BOTTOM_MIDDLE, PLATE_SIZE, {0, PLATE_RISE});
  Paint(plate, PLATE, Sprite("ui/rounded"));
  Write(Box(plate, "Message", ALL, {-60, -20}), message, 46, 28, Color::WHITE);
}

}  // namespace

Handle<Object> ShowToast(const std::string& message) {
  Object& root = Object::Create("Toast", [&](Object& object) { BuildToast(object, message); });
  root.KeepAcrossScenes();
  const Handle<Object> toast = root;
  // The timer is tied to the toast's own life, so one that is destroyed early through the returned
  // handle is not destroyed a second time.
  CallAfter(TOAST_TIME, root.WhileAlive(), [toast] { toast->Destroy(); }, Clock::Real);
  return toast;
}

}  // namespace Platform
