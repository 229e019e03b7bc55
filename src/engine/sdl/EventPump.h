#pragma once

#include <functional>

#include "engine/sdl/Sdl.h"
#include "engine/sdl/WheelPinch.h"

class Display;
class Engine;

// Turns the window's events into input and the system's notices. The mouse is a finger, and its wheel a
// pinch.
class EventPump {
 public:
  EventPump(Engine& engine, Display& display, std::function<void()> onLowMemory)
      : _engine(engine), _display(display), _onLowMemory(std::move(onLowMemory)) {}

  // Handles what has come in, and waits for as long as the engine is paused. False when it is time to quit.
  bool Pump();

 private:
  void Handle(const SDL_Event& event);
  void OnWindow(const SDL_WindowEvent& event);
  void OnMouseButton(const SDL_MouseButtonEvent& event);
  void OnMouseMotion(const SDL_MouseMotionEvent& event);
  void OnWheel(const SDL_MouseWheelEvent& event);
  void OnFinger(const SDL_TouchFingerEvent& event);
  Vec2 MouseToScreen(int x, int y) const;

  Engine& _engine;
  Display& _display;
  std::function<void()> _onLowMemory;
  WheelPinch _pinch;
  bool _mouseDown = false;
  bool _quit = false;
};
