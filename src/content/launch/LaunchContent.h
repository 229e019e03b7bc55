#pragma once

#include "content/theme/Widget.h"

class SkeletonGraphic;

namespace Game::MainGame {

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
