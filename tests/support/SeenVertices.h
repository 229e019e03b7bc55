#pragma once

#include <vector>

#include "engine/render/Batcher.h"

// The vertices of a frame that some triangle shows, in the order that they are first shown. A frame that goes
// on from the last one keeps the place of what has gone out of sight, with triangles that cover nothing.
std::vector<Vertex> SeenVertices(const Batcher& frame);
