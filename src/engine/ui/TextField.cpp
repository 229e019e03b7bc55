/*
 * Edits a line of text at its end and shows as much of that end as its label can hold. While
 * focused, Update appends typed text, then applies the pressed keys, and last checks whether focus
 * must go. Changes of text and focus made here end in Show, which keeps label, caret and
 * placeholder in step.
 */
#include "engine/ui/TextField.h"

#include "engine/input/Input.h"
#include "engine/render/Utf8.h"
#include "engine/scene/Object.h"

namespace {

// More than any field has room for; a pasted text may be thousands of times as long.
constexpr std::size_t MAX_SHOWN_BYTES = 128;
constexpr std::string_view CARET = "|";

// For 200 bytes of text and a limit of 128, the cut is sought at byte 72 and moved to a letter's
// start, so that no UTF-8 sequence is split.
std::string LastLetters(std::string_view text, std::size_t bytes) {
  return std::string(text.substr(text.size() > bytes ? Utf8::LetterStart(text, text.size() - bytes) : 0));
}

}  // namespace

// A pasted text's line breaks become spaces.
void TextField::SetText(std::string text) {
  std::erase(text, '\r');
  std::ranges::replace(text, '\n', ' ');
  _text = std::move(text);
  Show();
}

void TextField::Update() {
  if (!_focused) return;
  if (!Input::TypedText().empty()) SetText(_text + Input::TypedText());
  ApplyKeys();
  if (IsTouchedElsewhere() || !IsInteractable()) SetFocused(false);
}

void TextField::CopyStateFrom(const Component& original) {
  Control::CopyStateFrom(original);
  _text = static_cast<const TextField&>(original)._text;
}

void TextField::SetFocused(bool focused) {
  _focused = focused;
  Show();
}

bool TextField::IsTouchedElsewhere() const {
  return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
    return touch.phase == TouchPhase::Began && !RectOf(*this).ContainsScreenPoint(touch.position);
  });
}

void TextField::ApplyKeys() {
  for (const Key key : Input::PressedKeys()) {
    if (key == Key::Backspace && !_text.empty())
      SetText(_text.substr(0, Utf8::LetterStart(_text, _text.size() - 1)));
    if (key == Key::Enter || key == Key::Escape) SetFocused(false);
    // Emitted after focus is given up, so listeners already find the field unfocused.
    if (key == Key::Enter) onSubmit.Emit();
  }
}

// The label holds as much of the text's end as fits.
void TextField::Show() {
  if (placeholder) placeholder->SetActive(_text.empty() && !_focused);
  if (!label) return;
  // Measures after each byte dropped, caret included. The cap bounds this to 129 layouts, and the
  // stop at 0 keeps the unsigned count from wrapping when nothing fits.
  for (std::size_t bytes = std::min(_text.size(), MAX_SHOWN_BYTES);; --bytes) {
    label->SetText(LastLetters(_text, bytes).append(_focused ? CARET : ""));
    if (bytes == 0 || label->TextSize().x <= RectOf(*label).Size().x) return;
  }
}
