#include "shell/hud/ZoomBar.h"

#include <fmt/core.h>

#include "gameplay/camera/GestureHandler.h"
#include "shell/flow/CommonAction.h"

namespace Game::MainGame {

using Gameplay::GestureHandler;

namespace {

constexpr int LAST_LEVEL_WITHOUT_ZOOM = 6;
constexpr float STEP = 0.1f;
// The slider's value comes back from the camera size a hair below the tenth that a step set; the label must
// not read a percent less for it.
constexpr float ROUNDING_SLACK = 1e-3f;

float Range() { return GestureHandler::OrthoMax() - GestureHandler::OrthoMin(); }

}  // namespace

void ZoomBar::Start() {
  GetObject().SetActive(CommonAction::GetCurrentLevel() > LAST_LEVEL_WITHOUT_ZOOM);
  _slider->onValueChanged.Subscribe(WhileAlive(), this, &ZoomBar::OnValueChange);
  GestureHandler::OrthoSize().Subscribe(WhileAlive(), [this](float size) { OrthoSizeChanged(size); });
}

void ZoomBar::In() { _slider->SetValue(_slider->Value() + STEP); }
void ZoomBar::Out() { _slider->SetValue(_slider->Value() - STEP); }

void ZoomBar::OnValueChange(float t) {
  GestureHandler::OrthoSize().Set(GestureHandler::OrthoMin() + (1 - t) * Range());
  if (Range() > 0) {
    ShowPercent(t);
  } else {
    OrthoSizeChanged(GestureHandler::OrthoMin());
  }
}

void ZoomBar::OrthoSizeChanged(float size) {
  const float t = Range() > 0 ? 1 - (size - GestureHandler::OrthoMin()) / Range() : 0;
  _slider->SetValueWithoutNotify(t);
  ShowPercent(t);
}

void ZoomBar::ShowPercent(float t) {
  _percent->SetText(fmt::format("{}%", static_cast<int>(Clamp01(t) * 100 + ROUNDING_SLACK)));
}

}  // namespace Game::MainGame
