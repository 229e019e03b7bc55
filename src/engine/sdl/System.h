#pragma once

#include <string>

#include "engine/core/Time.h"

struct _SDL_Haptic;

// What the operating system tells and does, apart from the window and the sound.
namespace System {

int MemoryMegabytes();
// Of ISO 639 ("en"); empty when none is set.
std::string LanguageCode();
// The user's folder for that application's data, made if need be. Throws when there is none.
std::string DataFolder(const std::string& application);
// No shell sees the address. Throws when nothing can open it.
void OpenUrl(const std::string& url);

// The machine's first force-feedback motor. Most desktops have none, and then it does nothing.
class Motor {
 public:
  Motor();
  Motor(const Motor&) = delete;
  Motor& operator=(const Motor&) = delete;
  ~Motor();

  bool Exists() const { return _haptic != nullptr; }
  void Play(float strength, Seconds duration);
  void Stop();

 private:
  bool _started = false;
  _SDL_Haptic* _haptic = nullptr;
};

}  // namespace System
