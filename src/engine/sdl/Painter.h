#pragma once

#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/sdl/Sdl.h"

class Batcher;

// Hands a frame's batches to a window's renderer, and keeps the atlas's pages there. The atlas gives each
// picture to one painter only, so there is one at a time.
class Painter {
 public:
  // Throws while another painter lives.
  explicit Painter(SDL_Window& window);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  ~Painter();

  Vec2Int OutputSize() const;
  // The frame is stretched over the area if it was made for another size.
  void Show(const Batcher& frame, const SDL_Rect& area);
  Bitmap Capture(const Batcher& frame);

 private:
  Sdl::Owned<SDL_Texture> MakeTexture(Vec2Int size, SDL_TextureAccess access) const;
  void UploadAtlas();
  void Clear(Color color);
  void Paint(const Batcher& frame);
  void PaintOnCanvas(const Batcher& frame);

  Sdl::Owned<SDL_Renderer> _renderer;
  std::vector<Sdl::Owned<SDL_Texture>> _pages;
  Vec2Int _pageSize{0};
  Sdl::Owned<SDL_Texture> _canvas;
  Vec2Int _canvasSize{0};
  bool _vsync = false;
  // Waits until the driver has drawn all it was given; only a software rasteriser is waited for.
  void (*_finish)() = nullptr;
};
