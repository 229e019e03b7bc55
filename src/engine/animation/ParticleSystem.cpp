/*
 * Streams particles out over a set time, moves them and draws them. Play starts a run and switches
 * updating on; each Update ages and moves what lives, removes what has expired, emits the share
 * due for the frame, and switches updating off once nothing is left. Draw changes no particle: it
 * works out size, fade and flutter from a particle's age. The settings are shared by all of these,
 * and `_elapsed` alone decides how much of the stream is still to come.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Batcher.h"

namespace {

float Pick(ParticleSettings::Range range) { return Random::Range(range.min, range.max); }

// An empty list gives a default value; for sprites that is an empty one, which Draw skips. The
// upper bound given for the index must be exclusive, or the last draw would run past the list.
template <class T>
T Pick(const std::vector<T>& choices) {
  return choices.empty() ? T() : choices[Random::Range(0, static_cast<int>(choices.size()))];
}

ParticleSystem::Particle MakeParticle(const ParticleSettings& settings) {
  const Vec2 heading = DirectionOf(Pick(settings.direction));
  // With random values from 0 to 1, an area of (4, 2) places particles from -2 to 2 across and
  // from -1 to 1 up and down.
  return {.sprite = Pick(settings.sprites),
          .color = Pick(settings.colors),
          .position = (Vec2{Random::Value(), Random::Value()} - 0.5f) * settings.area,
          .velocity = heading * Pick(settings.speed),
          .width = Pick(settings.width),
          .rotation = Pick(settings.rotation),
          .spin = Pick(settings.spin),
          .flutter = Pick(settings.flutter),
          .lifetime = Pick(settings.lifetime)};
}

}  // namespace

void ParticleSystem::Play() {
  _isEmitting = true;
  _elapsed = 0;
  // Room for the whole run is reserved now, on top of the particles still under way, so that the
  // list need not grow in the middle of it.
  const int streamed = static_cast<int>(_settings.rate * _settings.duration.count());
  _particles.reserve(_particles.size() + _settings.burst + streamed);
  Emit(_settings.burst);
  SetUpdating(true);
}

// The size is all in the transform, so that particles of every size share a few pictures in the atlas.
void ParticleSystem::Draw(Batcher& batcher, const Affine& transform, Color tint) const {
  if (!_particles.empty()) PrepareSprites(batcher, transform);
  const float fullWidth = _settings.width.max;
  for (const Particle& particle : _particles) {
    if (!particle.sprite) continue;
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    const float scale = particle.width / fullWidth * _settings.scaleOverLife(life);
    // Flutter is shown by narrowing the width alone. At one turn a second the factor is 1 at age
    // 0, 0 at a quarter second and -1, mirrored, at half a second.
    const float turn = std::cos(2 * PI * particle.flutter * particle.age);
    batcher.SetTransform(transform * Affine::Of(particle.position, particle.rotation, {scale * turn, scale}));
    // The picture is always asked for at the largest width. With a largest width of 2, a particle
    // of width 1 at half its life's scale gets a scale of 0.25, and so shows 0.5 wide.
    const Vec2 size = particle.sprite.Size() * (fullWidth / particle.sprite.Size().x);
    const Color fade = Color::WHITE.WithAlpha(_settings.alphaOverLife(life));
    batcher.DrawSprite(particle.sprite, Rect::Around(Vec2(0), size), particle.color * tint * fade);
  }
}

// A particle passes through every size up to its largest, and each size apart takes a picture of its own, so
// they are all put in the atlas with the first drawing of particles rather than in the frames that reach
// them.
void ParticleSystem::PrepareSprites(Batcher& batcher, const Affine& transform) const {
  batcher.SetTransform(transform);
  if (batcher.StaysReady(_spritesReady)) return;
  const float largest = _settings.scaleOverLife.LargestKey();
  bool allInSight = true;
  for (const Sprite& sprite : _settings.sprites) {
    if (!sprite) continue;
    const Vec2 size = sprite.Size() * (_settings.width.max / sprite.Size().x);
    // `&=` does not stop at the first failure, so the remaining sprites are still prepared. If any
    // was out of sight, the readiness is dropped below and the next drawing tries again.
    allInSight &= batcher.Prepare(sprite, Rect::Around(Vec2(0), size), 0, largest);
  }
  if (!allInSight) _spritesReady.reset();
}

void ParticleSystem::OnEnable() {
  if (_settings.playOnEnable) Play();
}

void ParticleSystem::Update() {
  const float delta = Time::Delta(_settings.clock);
  // Moving comes before emitting, so a new particle is first drawn at age 0, where it was placed.
  for (Particle& particle : _particles) Move(particle, delta);
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (_isEmitting) EmitOver(delta);
  if (!IsPlaying()) SetUpdating(false);
}

void ParticleSystem::OnDisable() {
  Stop();
  _particles.clear();
}

// A particle can overlap only with those emitted within one longest lifetime. A burst of 5, then
// 10 a second for 1 s with lifetimes up to 0.5 s, gives 5 + 5 + 1 = 11.
int ParticleSystem::MostAlive() const {
  const float emitting = std::min(_settings.duration.count(), _settings.lifetime.max);
  return _settings.burst + static_cast<int>(std::ceil(_settings.rate * emitting)) + 1;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) _particles.push_back(MakeParticle(_settings));
}

// Counts whole particles due since the start, not per frame, so fractions are not lost. At 10 a
// second, going from 0.25 s to 0.35 s takes the total from 2 to 3 and emits one.
void ParticleSystem::EmitOver(float delta) {
  const int before = static_cast<int>(_elapsed * _settings.rate);
  _elapsed = std::min(_elapsed + delta, _settings.duration.count());
  Emit(static_cast<int>(_elapsed * _settings.rate) - before);
  _isEmitting = _elapsed < _settings.duration.count();
}

void ParticleSystem::Move(Particle& particle, float delta) const {
  // The exponential makes drag independent of the frame rate: two half steps slow a particle as
  // much as one whole step. The new velocity is then used for the position.
  particle.velocity = (particle.velocity + _settings.gravity * delta) * std::exp(-_settings.drag * delta);
  particle.position += particle.velocity * delta;
  particle.rotation += particle.spin * delta;
  particle.age += delta;
}
