#include "engine/animation/SkeletonRenderer.h"

#include "engine/scene/Object.h"

SkeletonRenderer::SkeletonRenderer(const std::string& name) : skeleton(SkeletonData::Load(name)) {
  skeleton.OnChange([this] { Changed(); });
}

void SkeletonRenderer::Draw(Batcher& batcher) {
  skeleton.Draw(batcher, GetObject().ToWorld(), 1 / Sprite::UNITS_PER_CELL);
  // A clip that plays changes the picture with time alone.
  ChangesAt(skeleton.PoseHoldsUntil());
}
