/*
 * Hands both the drawing and the quad budget to the ParticleSystem on the same object, which holds
 * the particles and their settings.
 */
#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

// Shows its object's ParticleSystem in the world.
class ParticleRenderer : public Renderer {
 public:
  void Draw(Batcher& batcher) override {
    GetObject().Get<ParticleSystem>().Draw(batcher, GetObject().ToWorld());
  }
  int MostQuads() const override { return GetObject().Get<ParticleSystem>().MostAlive(); }
};
