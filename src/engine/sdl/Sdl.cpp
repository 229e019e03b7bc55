/*
 * Joins SDL's C conventions to the engine's. SDL's error text becomes an exception, and pixels
 * pass between surfaces and bitmaps, copied one way and borrowed the other.
 */
#include "engine/sdl/Sdl.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Sdl {

void Fail(std::string_view action) {
  throw std::runtime_error(fmt::format("Cannot {}: {}", action, SDL_GetError()));
}

Bitmap ToBitmap(SDL_Surface& surface) {
  Bitmap bitmap({surface.w, surface.h});
  if (SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                        SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.Pitch()) != 0) {
    Fail("convert a picture");
  }
  return bitmap;
}

Owned<SDL_Surface> SurfaceOver(const Bitmap& bitmap) {
  // SDL does not free pixels given to it this way, so the bitmap must outlive the surface.
  return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.size.x,
                                                bitmap.size.y, 32, bitmap.Pitch(), SDL_PIXELFORMAT_RGBA32),
             "wrap a picture");
}

}  // namespace Sdl
