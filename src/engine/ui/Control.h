#pragma once

#include "engine/scene/Component.h"

// What buttons, sliders and text fields share. A control takes the touches on its rectangle, seen or not.
class Control : public Component {
 public:
  // Its own switch, and those of the groups above it.
  bool IsInteractable() const;
  void SetInteractable(bool interactable) { _interactable = interactable; }

 protected:
  void CopyStateFrom(const Component& original) override;

 private:
  bool _interactable = true;
};
