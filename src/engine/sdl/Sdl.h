#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "engine/render/Bitmap.h"

// What the files of this folder share. Nothing outside it includes this.
namespace Sdl {

struct Deleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

// Throws "Cannot <action>: <SDL's reason>".
[[noreturn]] void Fail(std::string_view action);

template <class T>
Owned<T> Own(T* made, std::string_view action) {
  if (!made) Fail(action);
  return Owned<T>(made);
}

Bitmap ToBitmap(SDL_Surface& surface);
// The surface borrows the pixels.
Owned<SDL_Surface> SurfaceOver(const Bitmap& bitmap);

}  // namespace Sdl
