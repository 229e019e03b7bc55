#include "engine/animation/SkeletonRenderer.h"

#include "engine/scene/Object.h"

void SkeletonRenderer::Draw(Batcher& batcher) {
  skeleton.Draw(batcher, GetObject().ToWorld(), 1 / Sprite::UNITS_PER_CELL);
}
