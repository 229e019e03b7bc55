#include <cmath>
#include <numbers>

#include "content/launch/LaunchContent.h"
#include "content/theme/Gauges.h"
#include "content/theme/Panels.h"
#include "content/theme/Surfaces.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/device/CanvasLayer.h"
#include "platform/localization/Localization.h"
#include "services/text/TextWidgets.h"
#include "services/transition/Transitioner.h"
#include "shell/bootstrap/TwirlLogo.h"
#include "shell/panels/AnimatorHandler.h"

namespace Game::MainGame {
namespace {

using Modules::Transition::Transitioner;

constexpr Seconds FADE_IN = 250ms;
constexpr Seconds TWIRL = 500ms;
// Lets the screens underneath finish closing.
constexpr Seconds LINGER = 120ms;
constexpr Seconds FADE_OUT = 230ms;

// A swing to each side.
Motion Twirl(Handle<Object> logo) {
  return Motion::Progress(TWIRL, Ease::Linear, [logo](float t) {
    const float swell = std::sin(t * std::numbers::pi_v<float>);
    logo->SetLocalScale(1 + 0.06f * swell);
    logo->SetLocalRotation(6 * swell * std::sin(2 * t * std::numbers::pi_v<float>));
  });
}

// The cover fades from wherever it is, since an opening may cut a closing short, and the other way round.
// The logo is at rest while the cover is see-through: over the home screen's own it would show double.
Motion Open(Handle<CanvasGroup> group, Handle<Object> logo) {
  return Motion::Together(
      {Motion::Fade(group, group->Alpha(), 1, FADE_IN, Ease::OutQuad), Twirl(logo).After(FADE_IN / 2)});
}

Motion Close(Handle<CanvasGroup> group, Handle<Object> logo) {
  return Motion::Together({Motion::Scale(logo, 1, LINGER, Ease::OutQuad),
                           Motion::Rotate(logo, 0, LINGER, Ease::OutQuad),
                           Motion::Fade(group, group->Alpha(), 0, FADE_OUT, Ease::InOutSine).After(LINGER)});
}

void AddAnimator(TwirlLogo& twirl) {
  Object& root = twirl.GetObject();
  const Handle<CanvasGroup> group = root.Add<CanvasGroup>();
  const Handle<Object> logo = twirl.logoAnimation->GetObject();
  auto& animator = root.Add<Animator>();
  root.Add<AnimatorHandler>().animator = animator;

  animator.AddState("Open", [=] { return Open(group, logo); });
  animator.AddState("Idle", [&twirl] { return Motion::Call([&twirl] { twirl.IdleAnim(); }); });
  // The first time, the snakes do the moving.
  animator.AddState("FirstIdle");
  animator.AddState("LaterIdle", [=] { return theme::Breath(logo, 1.03f); });
  animator.AddState("Close", [=, &animator] {
    return Motion::Sequence({Close(group, logo), animator.Event(TwirlLogo::DEACTIVE_EVENT)});
  });

  animator.AddTransition({.to = "Close", .trigger = TwirlLogo::CLOSE_TRIGGER});
  animator.AddTransition({.from = "Open", .to = "Idle", .atEnd = true});
  animator.AddTransition(
      {.from = "Idle", .to = "FirstIdle", .when = {{TwirlLogo::IS_START, TwirlLogo::First}}});
  animator.AddTransition(
      {.from = "Idle", .to = "LaterIdle", .when = {{TwirlLogo::IS_START, TwirlLogo::Later}}});
}

void AddLoadingBar(Object& parent, Transitioner& transitioner) {
  const auto loading = theme::Box(parent, "Loading").At({0.5f, 0.25f});
  transitioner._loadingObj = loading;
  transitioner._progressBar = theme::ProgressBar(loading).Part<Image>("Fill");
  // Aligned on the left, so that the word stays put while its dots come and go.
  transitioner._progressText = theme::Readout(loading, theme::LeftAligned(theme::Plain(52, theme::MIST)),
                                              Platform::Localize(Transitioner::LOADING))
                                   .Size(300, 70)
                                   .At(theme::CENTER, {50, -84})
                                   .GetObject()
                                   .Get<Modules::Text::MeshUIText>();
}

}  // namespace

void BuildLoadingScreen(Object& root) {
  root.Add<Canvas>(Platform::CanvasLayer::Transition);
  auto& transitioner = root.Add<Transitioner>();
  const auto twirl = theme::Make<TwirlLogo>(root, "TwirlLogo").Stretch().Hidden();
  transitioner._block = twirl;
  theme::Backdrop(twirl);
  twirl->logoAnimation = AddLogo(twirl);
  AddLoadingBar(twirl, transitioner);
  AddAnimator(*twirl);
}

}  // namespace Game::MainGame
