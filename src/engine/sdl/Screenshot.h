#pragma once

#include <string>

// Draws a frame with no window and saves it as a PNG. It returns the number of draw calls, and throws when
// there is no way to draw or the file cannot be written.
int SaveScreenshot(const std::string& file);
