#pragma once

#include <string>

#include "engine/render/Bitmap.h"

// Frames drawn with no window. Both throw when there is no way to draw.

Bitmap TakeScreenshot();
// Writes a PNG, and returns the number of draw calls that it took.
int SaveScreenshot(const std::string& file);
