#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Control.h"
#include "engine/ui/RectTransform.h"

// A value from 0 at the left end of its track to 1 at the right.
class Slider : public Control, public IPointerDownHandler, public IDragHandler {
 public:
  float Value() const { return _value; }
  // Clamps, and tells the listeners of a change.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  Signal<float> onValueChanged;

  // Filled by the template. The fill and the knob are children of the track, and get their anchors from here.
  Handle<RectTransform> track;
  Handle<RectTransform> fill;
  Handle<RectTransform> knob;

 protected:
  void OnEnable() override { SetValueWithoutNotify(_value); }
  void CopyStateFrom(const Component& original) override;

 private:
  float _value = 0;
};
