#pragma once

#include "content/theme/Widget.h"

class SkeletonGraphic;

namespace Game::MainGame {

// The canvases of the launch, from the bottom up. The panels lie below them, and the waiting overlays above.
constexpr int TRANSITION_ORDER = 400;
constexpr int LAUNCH_FAILURE_ORDER = 410;

// Adds the two scenes, and the templates that they load, to the catalogue.
void RegisterLaunch();

void BuildFirstScene(Object& root);
void BuildMainScene(Object& root);
void BuildLoadingScreen(Object& root);
void BuildLaunchFailure(Object& root);
void BuildTouchPointer(Object& root);
void BuildTouchEffect(Object& root);

// The title over four snakes, placed for a full screen. It stands still until its skeleton plays a clip:
// "animation" brings the snakes in, and "idle" has them blink and look about.
theme::Widget<SkeletonGraphic> AddLogo(Object& parent);

}  // namespace Game::MainGame
