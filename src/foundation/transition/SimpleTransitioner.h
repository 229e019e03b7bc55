#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/transition/ITransitioner.h"

namespace DUZ::Transitioner {

// Fades a group, which takes every touch from the start of In to the end of Out. A new fade cancels one that
// is under way.
class SimpleTransitioner : public Component, public ITransitioner {
 public:
  void Init() override;
  Task<> In(Seconds fadeInDuration) override;
  Task<> Out(Seconds fadeOutDuration) override;

  // Filled by the template.
  Handle<CanvasGroup> _canvasGroup;

 private:
  Tween Fade(float from, float to, Seconds duration);
  void SetBlocking(bool blocking);

  CancellationSource _fade;
};

}  // namespace DUZ::Transitioner
