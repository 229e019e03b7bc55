/*
 * Shows its value through the anchors of fill and knob, so they keep their places when the track
 * changes size.
 */
#include "engine/ui/Slider.h"

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueWithoutNotify(value);
  // Compares after clamping, so at 1 a call with 1.5 tells nobody.
  if (_value != before) onValueChanged.Emit(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  _value = Clamp01(value);
  if (fill) fill->SetAnchors({0, 0}, {_value, 1});
  if (knob) knob->SetAnchors({_value, 0.5f}, {_value, 0.5f});
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const RectTransform& range = track ? *track : RectOf(*this);
  SetValue(
      InverseLerp(range.LocalRect().min.x, range.LocalRect().max.x, range.ScreenToLocal(event.position).x));
}

void Slider::CopyStateFrom(const Component& original) {
  Control::CopyStateFrom(original);
  // Fill and knob are not moved here, but take on the value in OnEnable.
  _value = static_cast<const Slider&>(original)._value;
}
