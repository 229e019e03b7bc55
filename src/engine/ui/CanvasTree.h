#pragma once

#include "engine/core/Math.h"

class Batcher;
class Object;

// The two walks over a canvas's objects, which must agree on what lies on top. Both leave out inner canvases,
// which have their own place in the order.
namespace CanvasTree {

void Draw(Object& root, Batcher& batcher);
Object* Pick(Object& root, Vec2 screenPosition);

}  // namespace CanvasTree
