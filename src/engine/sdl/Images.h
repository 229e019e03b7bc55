#pragma once

#include <string>

#include "engine/render/Bitmap.h"

// Picture formats. Both throw when they fail.
namespace Images {

// At the size that its root gives. The name is for the error.
Bitmap DecodeSvg(const std::string& text, const std::string& name);
void SavePng(const Bitmap& bitmap, const std::string& file);

}  // namespace Images
