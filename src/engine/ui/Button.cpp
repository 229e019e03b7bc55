/*
 * Derives the pressed look from a count of fingers, and passes clicks on while the button is
 * interactable.
 */
#include "engine/ui/Button.h"

namespace {
constexpr Color PRESSED_TINT{0.82f, 0.82f, 0.86f};
}

Color Button::Tint() const {
  return _transition == Transition::ColorTint && IsPressed() && IsInteractable() ? PRESSED_TINT
                                                                                 : Color::WHITE;
}

void Button::OnPointerDown(const PointerEvent&) { ++_fingers; }
// Disabling clears the count, so an up that comes after it must not take it below 0.
void Button::OnPointerUp(const PointerEvent&) { _fingers = std::max(_fingers - 1, 0); }

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Emit();
}

void Button::CopyStateFrom(const Component& original) {
  Control::CopyStateFrom(original);
  _transition = static_cast<const Button&>(original)._transition;
}
