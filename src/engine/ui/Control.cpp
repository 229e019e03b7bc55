#include "engine/ui/Control.h"

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"

bool Control::IsInteractable() const {
  for (const Object* object = &GetObject(); object; object = object->Parent()) {
    // A group that is switched off has no say, as in drawing and in touches.
    const auto* group = object->Find<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return _interactable;
}

void Control::CopyStateFrom(const Component& original) {
  _interactable = static_cast<const Control&>(original)._interactable;
}
