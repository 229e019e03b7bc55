#pragma once

#include <string>

#include "engine/animation/Skeleton.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"

// A skeleton in a canvas, at its object's place, with one art unit to a canvas unit.
class SkeletonGraphic : public Graphic {
 public:
  // Names a file of assets/animations.
  explicit SkeletonGraphic(const std::string& name) : skeleton(SkeletonData::Load(name)) {}

  Skeleton skeleton;

  void Draw(Batcher& batcher, const Rect& /*rect*/, Color tint) override {
    skeleton.Draw(batcher, GetObject().ToWorld(), 1, GetColor() * tint);
  }
};
