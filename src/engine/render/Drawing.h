#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Batcher.h"

// Puts a frame together: the world through the main camera, then the passes over it. It needs no display.
namespace Drawing {

enum class Pass { Interface, Console };

// Each pass begins with a view in screen pixels. Listeners draw in the order they subscribed.
Signal<Batcher&>& OnPass(Pass pass);

// The result holds until the next call.
const Batcher& BuildFrame();

}  // namespace Drawing
