/*
 * Create rents an effect from the pool and starts it. Active plays the particles with a random
 * sound and schedules Stop for the end of their duration, and Stop hands the object back, so a
 * caller need not return it.
 */
#include "shell/effects/Confetti.h"

#include "engine/render/Camera.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/pool/ObjectSpawner.h"
#include "services/utilities/ScriptExtension.h"

namespace Game::MainGame {

Task<Handle<Confetti>> Confetti::Create() {
  const Handle<PoolObject> rented = co_await ObjectSpawner::GetAsync(ADDRESS, EPool::Temporary);
  auto& confetti = rented->GetObject().Get<Confetti>();
  confetti.Active();
  co_return confetti;
}

Effect::EffectBase& Confetti::Active() {
  EffectBase::Active();
  _ps->Play();
  // Without a main camera it plays where it stands.
  if (const Camera* camera = Camera::Main()) {
    GetObject().SetPosition(camera->GetObject().Position());
    GetObject().SetRotation(camera->GetObject().Rotation());
  }
  AudioManager::PlayOneShot(Modules::Utilities::ScriptExtension::Random(_sfx));
  StopAfter(_ps->Duration());
  return *this;
}

void Confetti::Stop() {
  _ps->Stop();
  ObjectSpawner::Return(Handle<Object>(GetObject()));
}

}  // namespace Game::MainGame
