#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/loader/AssetReference.h"

namespace Game::Modules::UITouchPointer {

// Plays a small effect wherever the first finger comes down. It belongs in the middle of a canvas.
class TouchPointer : public Component {
 public:
  // Filled by the template.
  DUZ::Loader::AssetReference _effectRef;

  void UpdateEffectPosition(Vec2 screenPosition);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Task<> RunEffect(CancellationToken token);

  Handle<Object> _effectObj;
  Handle<ParticleSystem> _effect;
  CancellationSource _cts;
  Handle<Canvas> _canvas;
  Handle<RectTransform> _canvasRect;
};

}  // namespace Game::Modules::UITouchPointer
