/*
 * Turns SVG text into a bitmap and a bitmap into a PNG file. SDL_image does the format work, and
 * the Sdl helpers turn its failures into exceptions.
 */
#include "engine/sdl/Images.h"

#include <SDL_image.h>

#include "engine/sdl/Sdl.h"

namespace Images {

Bitmap DecodeSvg(const std::string& text, const std::string& name) {
  SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  return Sdl::ToBitmap(*Sdl::Own(IMG_LoadTyped_RW(stream, SDL_TRUE, "SVG"), "rasterise " + name));
}

void SavePng(const Bitmap& bitmap, const std::string& file) {
  if (IMG_SavePNG(Sdl::SurfaceOver(bitmap).get(), file.c_str()) != 0) Sdl::Fail("write " + file);
}

}  // namespace Images
