/*
 * Drains SDL's events once per frame and queues them as touches, keys and text, or passes them on
 * as pauses, screen updates and low-memory notices. Mouse and finger positions are first turned
 * into shares of the window, which Display maps to screen points. The left button's state is
 * remembered between events, since it decides whether motion is a drag and whether the wheel
 * counts.
 */
#include "engine/sdl/EventPump.h"

#include "engine/Engine.h"
#include "engine/core/FreedBy.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "engine/sdl/Display.h"

namespace {

constexpr int MOUSE_FINGER = 0;
// SDL's 64-bit finger ids are reduced to this many values, so that they still fit an int after the
// shift past the mouse's id.
constexpr int FINGER_IDS = 1 << 30;

constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Escape}, {SDLK_TAB, Key::Tab},
    {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
};

void Paste() {
  const FreedBy<char, SDL_free> text(SDL_GetClipboardText());
  Input::QueueText(text.get());
}

void OnKey(const SDL_Keysym& pressed) {
  // Either Ctrl key will do. Repeats are not filtered out, so a held key is queued again and
  // again.
  if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) Paste();
  for (const auto& [code, key] : KEYS) {
    if (code == pressed.sym) Input::QueueKey(key);
  }
}

}  // namespace

// The pause is looked up again before each event: a minimise handled here turns polling into
// waiting, and a restore turns it back, so that the rest is drained without blocking. The wheel's
// touches are queued after all the events.
bool EventPump::Pump() {
  SDL_Event event;
  while (!_quit && (_engine.IsPaused() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) Handle(event);
  _pinch.QueueTouches();
  return !_quit;
}

void EventPump::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      _quit = true;
      return;
    case SDL_WINDOWEVENT:
      return OnWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      return _engine.SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
    case SDL_APP_LOWMEMORY:
      return _onLowMemory();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return OnMouseButton(event.button);
    case SDL_MOUSEMOTION:
      return OnMouseMotion(event.motion);
    case SDL_MOUSEWHEEL:
      return OnWheel(event.wheel);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return OnFinger(event.tfinger);
    case SDL_KEYDOWN:
      return OnKey(event.key.keysym);
    case SDL_TEXTINPUT:
      return Input::QueueText(event.text.text);
  }
}

// Minimising pauses the engine, and Pump then blocks until an event such as a restore resumes it.
void EventPump::OnWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return _engine.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return _engine.SetPaused(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return _display.UpdateScreen();
  }
}

void EventPump::OnMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  _mouseDown = event.state == SDL_PRESSED;
  (_mouseDown ? Input::QueueTouchDown : Input::QueueTouchUp)(MOUSE_FINGER, MouseToScreen(event.x, event.y));
}

void EventPump::OnMouseMotion(const SDL_MouseMotionEvent& event) {
  // A mouse with no button held is a finger off the screen, so its motion is dropped.
  if (_mouseDown) Input::QueueTouchMove(MOUSE_FINGER, MouseToScreen(event.x, event.y));
}

void EventPump::OnWheel(const SDL_MouseWheelEvent& event) {
  // The wheel is ignored during a drag, and over the UI.
  if (!_mouseDown && !Pointers::IsOverUi(MouseToScreen(event.mouseX, event.mouseY)))
    _pinch.Turn(event.preciseY);
}

void EventPump::OnFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad's fingers move the mouse, and are not on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // The cast to unsigned keeps the remainder from being negative. Ids run from 1 to 2^30, clear of
  // the mouse's 0: finger 5 becomes 6.
  const int id = MOUSE_FINGER + 1 + static_cast<int>(static_cast<Uint64>(event.fingerId) % FINGER_IDS);
  const Vec2 position = _display.ToScreen({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) Input::QueueTouchDown(id, position);
  if (event.type == SDL_FINGERMOTION) Input::QueueTouchMove(id, position);
  if (event.type == SDL_FINGERUP) Input::QueueTouchUp(id, position);
}

Vec2 EventPump::MouseToScreen(int x, int y) const {
  return _display.ToScreen(Vec2(x, y) / _display.WindowSize());
}
