#pragma once

#include <string>

#include "engine/animation/Skeleton.h"
#include "engine/render/Renderer.h"

// A skeleton in the world, at its object's place and at the scale of sprites.
class SkeletonRenderer : public Renderer {
 public:
  // Names a file of assets/animations.
  explicit SkeletonRenderer(const std::string& name);

  Skeleton skeleton;

  void Draw(Batcher& batcher) override;
  bool TellsChanges() const override { return true; }
  int MostQuads() const override { return skeleton.MostPieces(); }
};
