#include "engine/sdl/Painter.h"

#include <stdexcept>
#include <string_view>

#include "engine/core/PerRun.h"
#include "engine/render/Batcher.h"
#include "engine/render/Screen.h"

namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
              offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

struct PainterInUse {
  bool isInUse = false;
};

SDL_Rect ToSdl(Vec2Int position, Vec2Int size) { return {position.x, position.y, size.x, size.y}; }

// Whether the renderer is OpenGL drawn by the processor, as Mesa's rasterisers do where there is no graphics
// card.
bool DrawsInSoftware(SDL_Renderer& sdlRenderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(&sdlRenderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
    return false;
  constexpr unsigned RENDERER = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(RENDERER) : nullptr;
  if (!name) return false;
  const std::string_view renderer(reinterpret_cast<const char*>(name));
  return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
}

}  // namespace

Painter::Painter(SDL_Window& window)
    : _renderer(Sdl::Own(SDL_CreateRenderer(&window, -1, 0), "start drawing")) {
  if (std::exchange(PerRun<PainterInUse>().isInUse, true))
    throw std::logic_error("Only one display can be drawn on at a time.");
  // Whatever an earlier painter took from the atlas went with it.
  PerRun<Atlas>().Clear();
  if (DrawsInSoftware(*_renderer)) _finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

// The run may have ended first.
Painter::~Painter() {
  if (PainterInUse* inUse = FindPerRun<PainterInUse>()) inUse->isInUse = false;
}

Vec2Int Painter::OutputSize() const {
  Vec2Int size(0);
  SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
  return size;
}

void Painter::Show(const Batcher& frame, const SDL_Rect& area) {
  if (std::exchange(_vsync, Screen::IsVsyncOn()) != Screen::IsVsyncOn())
    SDL_RenderSetVSync(_renderer.get(), _vsync);
  if (Screen::Size() == OutputSize()) {
    Paint(frame);
  } else {
    PaintOnCanvas(frame);
    if (SDL_SetRenderTarget(_renderer.get(), nullptr) != 0) Sdl::Fail("draw on the window");
    Clear(Color::BLACK);
    if (SDL_RenderCopy(_renderer.get(), _canvas.get(), nullptr, &area) != 0) Sdl::Fail("show the canvas");
  }
  SDL_RenderPresent(_renderer.get());
  // A software rasteriser draws on threads of its own, and holds the memory of every frame that it is still
  // drawing without giving it back, so a game that goes on at once piles them up. The next frame waits for
  // this one instead. A graphics card is not waited for, which would only keep it and the processor from
  // working side by side.
  if (_finish) _finish();
}

Bitmap Painter::Capture(const Batcher& frame) {
  PaintOnCanvas(frame);
  Bitmap picture(_canvasSize);
  const int status = SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                          picture.pixels.data(), picture.Pitch());
  SDL_SetRenderTarget(_renderer.get(), nullptr);
  if (status != 0) Sdl::Fail("read the picture");
  return picture;
}

Sdl::Owned<SDL_Texture> Painter::MakeTexture(Vec2Int size, SDL_TextureAccess access) const {
  auto texture = Sdl::Own(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y),
                          "make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

void Painter::UploadAtlas() {
  Atlas& atlas = PerRun<Atlas>();
  if (std::exchange(_pageSize, atlas.PageSize()) != atlas.PageSize()) _pages.clear();
  while (std::ssize(_pages) < atlas.PageCount()) {
    _pages.push_back(MakeTexture(_pageSize, SDL_TEXTUREACCESS_STATIC));
    SDL_SetTextureBlendMode(_pages.back().get(), SDL_BLENDMODE_BLEND);
  }
  _pages.resize(atlas.PageCount());
  for (const auto& [page, position, bitmap] : atlas.TakeUploads()) {
    const SDL_Rect place = ToSdl(position, bitmap.size);
    if (SDL_UpdateTexture(_pages[page].get(), &place, bitmap.pixels.data(), bitmap.Pitch()) != 0)
      Sdl::Fail("put a picture in the atlas");
  }
}

void Painter::Clear(Color color) {
  const Pixel pixel = Pixel::Of(color);
  SDL_SetRenderDrawColor(_renderer.get(), pixel.r, pixel.g, pixel.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(_renderer.get());
}

void Painter::Paint(const Batcher& frame) {
  UploadAtlas();
  Clear(frame.Background());
  for (const Batcher::Batch& batch : frame.Batches()) {
    const SDL_Rect clip = ToSdl(batch.clip.min, batch.clip.Size());
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(_renderer.get(), &clip);
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(&frame.Vertices()[batch.firstVertex]);
    if (SDL_RenderGeometry(_renderer.get(), _pages[batch.page].get(), vertices, batch.vertexCount,
                           &frame.Indices()[batch.firstIndex], batch.indexCount) != 0) {
      Sdl::Fail("draw");
    }
  }
  SDL_RenderSetClipRect(_renderer.get(), nullptr);
}

void Painter::PaintOnCanvas(const Batcher& frame) {
  if (_canvasSize != Screen::Size()) {
    _canvas = MakeTexture(Screen::Size(), SDL_TEXTUREACCESS_TARGET);
    _canvasSize = Screen::Size();
  }
  if (SDL_SetRenderTarget(_renderer.get(), _canvas.get()) != 0) Sdl::Fail("draw on the canvas");
  Paint(frame);
}
