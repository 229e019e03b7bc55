#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Fades, locks or lets touches through everything on and below its object.
class CanvasGroup final : public Component {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

  // Controls that are not interactable still stop touches, but do not answer them.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

 protected:
  void CopyStateFrom(const Component& original) override {
    const auto& other = static_cast<const CanvasGroup&>(original);
    _alpha = other._alpha;
    _interactable = other._interactable;
    _blocksRaycasts = other._blocksRaycasts;
  }

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};
