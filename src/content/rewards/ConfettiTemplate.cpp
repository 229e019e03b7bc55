/*
 * Makes confetti in two forms from one set of particle settings. AddConfetti puts an emitter
 * inside a parent and has it burst whenever it is shown. BuildConfetti makes a template with its
 * own canvas and a sound, whose emitter does not go off merely by being shown.
 */
#include "content/rewards/RewardTemplates.h"
#include "content/theme/Palette.h"
#include "engine/animation/ParticleGraphic.h"
#include "engine/ui/Canvas.h"
#include "platform/device/CanvasLayer.h"
#include "shell/effects/Confetti.h"

namespace Game::MainGame {
namespace {

// Thrown up from around a pop-up's ribbon. Every piece has faded by the end of the duration.
ParticleSettings ConfettiSettings(bool playOnEnable) {
  using namespace theme;
  // The longest life, 3.4 s, ends just inside the duration of 3.5 s, so raise both together. A
  // piece stays opaque for three quarters of its life: one that lives 2.2 s begins to fade at 1.65
  // s. The directions lie 35 degrees to each side of 90.
  return {.duration = 3500ms,
          .burst = 150,
          .area = {760, 80},
          .sprites = {Art("confetti")},
          .colors = {GOLD, AQUA, Color::Rgb(RED.base), Color::Rgb(GREEN.base), Color::Rgb(BLUE.base),
                     Color::Rgb(ORANGE.base), Color::Rgb(PURPLE.light)},
          .lifetime = {2.2f, 3.4f},
          .width = {24, 40},
          .speed = {900, 2800},
          .direction = {55, 125},
          .rotation = {0, 360},
          .spin = {-260, 260},
          .flutter = {0.6f, 1.8f},
          .gravity = {0, -1000},
          .drag = 2.6f,
          .alphaOverLife = {{0, 1}, {0.75f, 1}, {1, 0}},
          .playOnEnable = playOnEnable};
}

theme::Widget<ParticleSystem> AddEmitter(Object& parent, bool playOnEnable) {
  const auto emitter = theme::Make<ParticleSystem>(parent, "Confetti", ConfettiSettings(playOnEnable));
  emitter.Add<ParticleGraphic>();
  return emitter.At(theme::CENTER, {0, 380});
}

}  // namespace

theme::Widget<RectTransform> AddConfetti(Object& parent) {
  // Hands back only the placement, so that the caller can move the emitter.
  return theme::Place(AddEmitter(parent, /*playOnEnable=*/true));
}

void BuildConfetti(Object& root) {
  root.Add<Canvas>(Platform::CanvasLayer::Confetti);
  auto& confetti = root.Add<Confetti>();
  confetti._ps = AddEmitter(root, /*playOnEnable=*/false);
  confetti._sfx = {{"confetti"}};
}

}  // namespace Game::MainGame
