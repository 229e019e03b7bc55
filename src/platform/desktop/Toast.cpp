#include "platform/desktop/Toast.h"

#include "engine/core/Timers.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"

namespace Platform {
namespace {

// Above the test advertisements, which are the system's too.
constexpr int TOAST_ORDER = 1002;
constexpr Seconds TOAST_TIME = 2s;
constexpr Color PLATE = Color::Rgb(0x14123a, 0.92f);
constexpr Vec2 PLATE_SIZE{860, 150};
// Clear of a banner and of the controls along the bottom of the screen.
constexpr float PLATE_RISE = 820;

void BuildToast(Object& root, const std::string& message) {
  root.Add<Canvas>(TOAST_ORDER);
  Object& safe = root.AddChild("SafeArea");
  RectOf(safe).SetAnchors({0, 0}, {1, 1});
  safe.Add<SafeArea>();

  Object& plate = safe.AddChild("Plate");
  RectTransform& rect = RectOf(plate);
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  rect.SetSizeDelta(PLATE_SIZE);
  rect.SetAnchoredPosition({0, PLATE_RISE});
  plate.Add<Image>(Sprite("ui/rounded")).SetColor(PLATE);

  Object& label = plate.AddChild("Message");
  RectOf(label).SetAnchors({0, 0}, {1, 1});
  RectOf(label).SetSizeDelta({-60, -20});
  label.Add<Text>(TextStyle{.size = 46, .minSize = 28, .color = Color::WHITE, .wrap = true}, message);
}

}  // namespace

Handle<Object> ShowToast(const std::string& message) {
  Object& root = Object::Create("Toast", [&](Object& object) { BuildToast(object, message); });
  root.KeepAcrossScenes();
  const Handle<Object> toast = root;
  CallAfter(TOAST_TIME, root.WhileAlive(), [toast] { toast->Destroy(); }, Clock::Real);
  return toast;
}

}  // namespace Platform
