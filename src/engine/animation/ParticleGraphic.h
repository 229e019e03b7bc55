#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"

// Shows its object's ParticleSystem in a canvas.
class ParticleGraphic : public Graphic {
 public:
  void Draw(Batcher& batcher, const Rect& /*rect*/, Color tint) override {
    GetObject().Get<ParticleSystem>().Draw(batcher, GetObject().ToWorld(), GetColor() * tint);
  }
};
