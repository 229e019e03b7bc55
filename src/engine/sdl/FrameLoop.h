#pragma once

#include <functional>

class Display;
class Engine;

// Feeds the engine events and frames, and sleeps between them, until the window is closed. While the window
// is minimised the engine is paused and nothing runs.
void RunFrameLoop(Engine& engine, Display& display, std::function<void()> onLowMemory);
