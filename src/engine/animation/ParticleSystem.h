#pragma once

#include <span>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

class Batcher;

// Lengths are in the units of the emitter's object, and angles in degrees.
struct ParticleSettings {
  // Each particle draws its own value.
  struct Range {
    float min = 0;
    float max = 0;
  };

  // How long it emits: `burst` particles at once, and then `rate` a second.
  Seconds duration = 1s;
  int burst = 0;
  float rate = 0;
  // They appear anywhere in a box of this size around the object.
  Vec2 area{0};

  // Each particle picks one of each.
  std::vector<Sprite> sprites;
  std::vector<Color> colors{Color::WHITE};

  Range lifetime{1, 1};
  Range width{1, 1};
  Range speed;
  Range direction{0, 360};
  Range rotation;
  Range spin;
  // Turns a second about its long axis, as paper makes when it falls.
  Range flutter;

  Vec2 gravity{0};
  // How fast the speed dies away, per second.
  float drag = 0;
  // Over a life from 0 to 1.
  Curve scaleOverLife{{0, 1}};
  Curve alphaOverLife{{0, 1}};

  Clock clock = Clock::Game;
  bool playOnEnable = false;
};

// Emits and moves particles in its object's space. A ParticleRenderer beside it shows them in the world, a
// ParticleGraphic in a canvas. They vanish when it is disabled.
class ParticleSystem : public Component {
 public:
  struct Particle {
    Sprite sprite;
    Color color;
    Vec2 position;
    Vec2 velocity;
    float width;
    float rotation;
    float spin;
    float flutter;
    float lifetime;
    float age = 0;
  };

  explicit ParticleSystem(ParticleSettings settings) : _settings(std::move(settings)) {}

  // Emits from the start. Particles that are under way stay.
  void Play();
  // Emits no more.
  void Stop() { _isEmitting = false; }
  // It emits, or some particle still lives.
  bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
  Seconds Duration() const { return _settings.duration; }
  // The most particles that one play has alive at once.
  int MostAlive() const;

  std::span<const Particle> Particles() const { return _particles; }
  void Draw(Batcher& batcher, const Affine& transform, Color tint = {}) const;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Emit(int count);
  void EmitOver(float delta);
  void Move(Particle& particle, float delta) const;
  void PrepareSprites(Batcher& batcher, const Affine& transform) const;

  ParticleSettings _settings;
  std::vector<Particle> _particles;
  bool _isEmitting = false;
  float _elapsed = 0;
  // What the sprites are ready for; drawing makes them ready.
  mutable ArtReadiness _spritesReady;
};
