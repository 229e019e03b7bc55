#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

class Renderer;
class SpriteRenderer;

namespace Game::MainGame::Effect {

// The life cycle of a pooled effect: it may follow an object, and deactivates itself once it has played out.
class EffectBase : public Component {
 public:
  // Wraps a vector, so that the overloads of Active can tell a direction from a size.
  struct Direction {
    Vec2 vector;
  };

  Object& Transform() const { return GetObject(); }

  // Cancels the scheduled calls and stops following.
  void Init();
  // Follows `target` at the present distance, without becoming its child.
  virtual EffectBase& SetParent(Object& target);
  void ClearParent();

  virtual EffectBase& Active();
  // An effect overrides the ways of starting that suit it.
  virtual EffectBase& Active(Object& /*parent*/) { return *this; }
  virtual EffectBase& Active(Vec2 /*position*/, const std::string& /*text*/) { return *this; }
  virtual EffectBase& Active(Sprite /*sprite*/) { return *this; }
  virtual EffectBase& Active(SpriteRenderer& /*spriteRenderer*/) { return *this; }
  virtual EffectBase& Active(Vec2 /*position*/, float /*size*/) { return *this; }
  virtual EffectBase& Active(Vec2 /*position*/, Color /*color*/) { return *this; }
  virtual EffectBase& Active(Renderer& /*meshRenderer*/) { return *this; }
  virtual EffectBase& Active(Vec2 /*position*/, Vec2 /*size*/) { return *this; }
  virtual EffectBase& Active(Vec2 /*position*/) { return *this; }
  virtual EffectBase& Active(Vec2 /*position*/, Direction /*direction*/) { return *this; }
  virtual EffectBase& Active(Vec2 /*position*/, int /*amount*/) { return *this; }
  virtual EffectBase& Active(Vec2 /*position*/, int /*amount*/, bool /*isCritical*/) { return *this; }
  virtual EffectBase& Active(Vec2 /*position*/, const std::string& /*text*/, Direction) { return *this; }

  virtual EffectBase& SetColor(Color /*color*/) { return *this; }
  virtual EffectBase& SetRotation(float degrees);

  virtual bool IsUsing() const = 0;
  void SetActive() { GetObject().SetActive(true); }
  virtual void Deactive();
  virtual void Stop() = 0;

 protected:
  void Update() override;
  void OnDisable() override { ClearParent(); }
  void OnDestroy() override { _scheduledCalls.Cancel(); }

  // Takes the place of a stop that is still pending. Deactivation does not cancel it.
  void StopAfter(Seconds delay);

  // What it stood under at the first Init.
  Handle<Object> parent;
  Handle<Object> followedTarget;

 private:
  std::optional<Vec2> _defaultScale;
  Vec2 _offset{0};
  CancellationSource _scheduledCalls;
};

}  // namespace Game::MainGame::Effect
