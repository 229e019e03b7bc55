#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/ui/Control.h"
#include "engine/ui/RectTransform.h"

// A window on content that is taller than itself. It needs a RectMask to hide the rest.
class ScrollView : public Control, public IPointerDownHandler, public IDragHandler {
 public:
  // 1 shows the top of the content, 0 its bottom.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);

  void OnPointerDown(const PointerEvent& /*event*/) override { _speed = 0; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& /*event*/) override { _dragging = false; }

  // Filled by the template. A child, with its anchors and its pivot at the top.
  Handle<RectTransform> content;

 protected:
  void Update() override;
  void OnDisable() override { _dragging = false; }

 private:
  float Range() const;
  // False when an end held the content back.
  bool ScrollBy(float distance);

  // Canvas units a second. The content glides on at this speed when the finger lifts.
  float _speed = 0;
  bool _dragging = false;
};
