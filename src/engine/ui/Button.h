/*
 * A control that pointer events press and click: downs and ups keep a count, from which the
 * pressed state and the tint are read.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Control.h"

class Button : public Control,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  // How it shows that it is held down. The tint darkens everything on and below its object.
  enum class Transition { None, ColorTint };

  void SetTransition(Transition transition) { _transition = transition; }
  bool IsPressed() const { return _fingers > 0; }
  Color Tint() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  Signal<> onClick;

 protected:
  // Otherwise a button disabled while held could come back pressed.
  void OnDisable() override { _fingers = 0; }
  void CopyStateFrom(const Component& original) override;

 private:
  Transition _transition = Transition::ColorTint;
  // A count, not a flag, so that lifting one of two fingers leaves the button pressed.
  int _fingers = 0;
};
