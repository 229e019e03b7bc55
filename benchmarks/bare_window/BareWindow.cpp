// Opens a window as the game does, with the same flags for the window and the renderer, clears it, shows that
// one frame, and quits. The environment chooses the video driver, as it does for the game. It says which
// renderer it got, and for OpenGL which implementation.

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdio>

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 1170;

void Describe(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const char* implementation = "";
  using GetString = const GLubyte* (*)(GLenum);
  if (SDL_GL_GetCurrentContext()) {
    if (const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
      implementation = reinterpret_cast<const char*>(get(GL_RENDERER));
  }
  std::printf("bare_window: video %s, renderer %s, %s\n", SDL_GetCurrentVideoDriver(), info.name,
              implementation);
  std::fflush(stdout);
}

int Fail(const char* doing) {
  std::fprintf(stderr, "bare_window: cannot %s: %s\n", doing, SDL_GetError());
  return 1;
}

}  // namespace

int main() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("open the display");
  SDL_Window* window =
      SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return Fail("open a window");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return Fail("start drawing");
  Describe(renderer);
  SDL_ShowWindow(window);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
}
