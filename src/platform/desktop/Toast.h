#pragma once

#include <string>

#include "engine/core/Handle.h"

class Object;

namespace Platform {

// A short message over the whole game, low on the screen, as a phone shows one. It takes no touches and goes
// by itself after a while of real time.
Handle<Object> ShowToast(const std::string& message);

}  // namespace Platform
