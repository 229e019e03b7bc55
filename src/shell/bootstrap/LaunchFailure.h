#pragma once

#include "engine/core/Task.h"

// A start-up that cannot go on tells the player so, and does not leave them watching the bar.
namespace Game::MainGame::LaunchFailure {

// The address of the notice's template.
constexpr const char* NOTICE = "LaunchFailure";

// If the step fails, its cause goes to the log and the notice goes over the loading screen.
Task<> Watch(Task<> step);

}  // namespace Game::MainGame::LaunchFailure
