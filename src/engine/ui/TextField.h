#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

// One line that is typed or pasted into, at its end. A click gives it the keyboard; a touch elsewhere, Enter
// or Escape takes it away.
class TextField : public Control, public IPointerClickHandler {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  bool IsFocused() const { return _focused; }

  void OnPointerClick(const PointerEvent& /*event*/) override { SetFocused(IsInteractable()); }

  // Enter was pressed.
  Signal<> onSubmit;

  // Filled by the template. The placeholder shows while the field is empty and unused.
  Handle<Text> label;
  Handle<Object> placeholder;

 protected:
  void OnEnable() override { Show(); }
  void Update() override;
  void OnDisable() override { _focused = false; }
  void CopyStateFrom(const Component& original) override;

 private:
  void SetFocused(bool focused);
  bool IsTouchedElsewhere() const;
  void ApplyKeys();
  void Show();

  std::string _text;
  bool _focused = false;
};
