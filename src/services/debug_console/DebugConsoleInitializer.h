#pragma once

#include <memory>

#include "services/debug_console/DebugOption.h"

// Turns the testers' console on and off. While it is on, a tab at the edge of the screen opens it.
namespace DebugConsole::DebugConsoleInitializer {

// A console that is already on keeps the options that it has.
void Init(std::unique_ptr<DebugOption> debugOption);
void Destroy();

}  // namespace DebugConsole::DebugConsoleInitializer
