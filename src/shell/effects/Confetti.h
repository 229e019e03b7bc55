#pragma once

#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Task.h"
#include "shell/effects/EffectBase.h"

namespace Game::MainGame {

// A burst of confetti in front of the camera, with its sound. It goes back to its pool by itself.
class Confetti : public Effect::EffectBase {
 public:
  static constexpr const char* ADDRESS = "Confetti";

  static Task<Handle<Confetti>> Create();

  using EffectBase::Active;
  EffectBase& Active() override;
  bool IsUsing() const override { return _ps->IsPlaying(); }
  void Stop() override;

  // Filled by the template.
  Handle<ParticleSystem> _ps;
  std::vector<AudioClip> _sfx;
  float _volumn = 1;
};

}  // namespace Game::MainGame
