#include "content/launch/LaunchContent.h"
#include "content/theme/Theme.h"
#include "engine/animation/ParticleGraphic.h"
#include "platform/device/CanvasLayer.h"
#include "services/touch_pointer/TouchPointer.h"

namespace Game::MainGame {

// On the real clock, so that it never hangs in the air while the game is stopped.
void BuildTouchEffect(Object& root) {
  root.Add<ParticleSystem>(ParticleSettings{
      .duration = 0.1s,
      .burst = 8,
      .sprites = {theme::Art("sparkle")},
      .colors = {Color::WHITE, theme::GOLD, theme::AQUA},
      .lifetime = {0.3f, 0.45f},
      .width = {30, 52},
      .speed = {380, 620},
      .spin = {-240, 240},
      .drag = 6,
      .scaleOverLife = {{0, 0.5f}, {0.3f, 1}, {1, 0}},
      .clock = Clock::Real,
  });
  root.Add<ParticleGraphic>();
}

void BuildTouchPointer(Object& root) {
  root.Add<Canvas>(Platform::CanvasLayer::TouchEffect);
  theme::Make<Modules::UITouchPointer::TouchPointer>(root, "TouchPointer")->_effectRef = {"TouchEffect"};
}

}  // namespace Game::MainGame
