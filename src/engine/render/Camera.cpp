/*
 * Keeps the enabled cameras in a list for the run, the latest at the back, and maps between world
 * and screen.
 */
#include "engine/render/Camera.h"

#include "engine/core/PerRun.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"

namespace {

struct RunningCameras {
  std::vector<Camera*> all;
};

}  // namespace

Camera* Camera::Main() {
  const auto& cameras = PerRun<RunningCameras>().all;
  return cameras.empty() ? nullptr : cameras.back();
}

Affine Camera::ToScreen() const {
  const Vec2 middle = Screen::Bounds().Center();
  // Half the screen's height over half the view's: 400 pixels over 5 units gives 80 pixels to a
  // unit.
  const float scale = middle.y / _orthoSize;
  return Affine::Of(middle - GetObject().Position() * scale, 0, Vec2(scale));
}

Rect Camera::VisibleArea() const { return {ScreenToWorld(Vec2(0)), ScreenToWorld(Screen::Size())}; }

void Camera::OnEnable() { PerRun<RunningCameras>().all.push_back(this); }
void Camera::OnDisable() { std::erase(PerRun<RunningCameras>().all, this); }
