/*
 * Opens SDL's video, a window and a painter, and shows frames in the part of the window meant for
 * the game. GameArea works that part out from the painter's output size at each call, and drawing,
 * the size told to Screen and the mapping of input points all go through it, so they agree on
 * where the side bars lie. Screen holds what it was last told, so UpdateScreen has to run again
 * after a resize.
 */
#include "engine/sdl/Display.h"

#include <glm/common.hpp>

#include "engine/assets/AssetFiles.h"
#include "engine/render/Screen.h"
#include "engine/render/Svg.h"
#include "engine/sdl/Painter.h"

namespace {

constexpr const char* TITLE = "Quillmore";
constexpr Vec2Int MIN_WINDOW_SIZE{180, 320};
constexpr Vec2Int ICON_SIZE{128, 128};
constexpr float SHARE_OF_DESKTOP = 0.9f;
constexpr float PORTRAIT_ASPECT = 9 / 18.0f;
// A wider window gets bars at its sides.
constexpr float MAX_ASPECT = 3 / 4.0f;

// Left to itself, SDL quietly draws to nowhere when it reaches no display.
const char* DriversFor(Display::Kind kind) {
  if (kind == Display::Kind::Offscreen) return "offscreen";
  // SDL tries the names in order, so X11 is taken first even in a Wayland session.
  return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

// Keeps SDL's video open. What the environment says wins over these hints.
class Video {
 public:
  explicit Video(Display::Kind kind) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, DriversFor(kind));
    // With no window nobody reads events, so an interrupt must not become one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Display::Kind::Offscreen ? "1" : "0");
    // Otherwise a touch would also arrive as a mouse event, and EventPump would count it as two
    // fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Sdl::Fail("open the display");
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// The height is bounded by the desktop's width too: 1920 by 1040 usable gives 0.9 * min(1040,
// 3840) = 936, and so a window of 468 by 936.
Vec2Int SizeForDesktop() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::Size();
  const float height = SHARE_OF_DESKTOP * std::min<float>(desktop.h, desktop.w / PORTRAIT_ASPECT);
  return Vec2(height * PORTRAIT_ASPECT, height);
}

Sdl::Owned<SDL_Window> OpenWindow(Vec2Int size, Uint32 flags) {
  return Sdl::Own(
      SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags),
      "open a window");
}

Sdl::Owned<SDL_Window> OpenWindow(Display::Kind kind, std::optional<Vec2Int> size) {
  if (kind == Display::Kind::Offscreen) return OpenWindow(size.value_or(Screen::Size()), SDL_WINDOW_HIDDEN);
  // It stays hidden until the renderer, which may make it anew, has been made.
  return OpenWindow(size ? *size : SizeForDesktop(),
                    SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void Reveal(SDL_Window& window) {
  const Bitmap icon = Svg("icon", AssetFiles::Read("art/icon.svg")).Rasterise(ICON_SIZE);
  SDL_SetWindowIcon(&window, Sdl::SurfaceOver(icon).get());
  SDL_SetWindowMinimumSize(&window, MIN_WINDOW_SIZE.x, MIN_WINDOW_SIZE.y);
  SDL_ShowWindow(&window);
}

// The part of the window's pixels that shows the game.
SDL_Rect GameArea(Vec2Int output) {
  // An output of 1600 by 1200 gives a width of 900 and bars of 350. The lower bound of 1 on each
  // side keeps ToScreen from dividing by zero.
  const int width = std::min(output.x, RoundToInt(static_cast<float>(output.y) * MAX_ASPECT));
  return {(output.x - width) / 2, 0, std::max(width, 1), std::max(output.y, 1)};
}

}  // namespace

// The order of the members matters: each needs the one before it, and they are destroyed in
// reverse, with the video closed last.
struct Display::Parts {
  Parts(Kind kind, std::optional<Vec2Int> size)
      : video(kind), window(OpenWindow(kind, size)), painter(*window) {}

  Video video;
  Sdl::Owned<SDL_Window> window;
  Painter painter;
};

Display::Display(Kind kind, std::optional<Vec2Int> size) : _parts(std::make_unique<Parts>(kind, size)) {
  if (kind == Kind::Offscreen) return;
  Reveal(*_parts->window);
  UpdateScreen();
}

Display::~Display() = default;

void Display::UpdateScreen() const {
  const SDL_Rect area = GameArea(_parts->painter.OutputSize());
  Screen::Device device{.size = {area.w, area.h}};
  // Zeroed, so that when the query fails or the rate is unknown, the device keeps its default
  // rate.
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_parts->window.get()), &mode);
  if (mode.refresh_rate > 0) device.refreshRate = static_cast<float>(mode.refresh_rate);
  Screen::SetDevice(device);
}

// The share covers the whole output, bars included, so a point in a bar lands outside the screen's
// width. The last step flips y, which grows downwards in the window and upwards on the screen.
Vec2 Display::ToScreen(Vec2 share) const {
  const Vec2Int output = _parts->painter.OutputSize();
  const SDL_Rect area = GameArea(output);
  const Vec2 inArea = (share * Vec2(output) - Vec2(area.x, area.y)) / Vec2(area.w, area.h);
  return Vec2(inArea.x, 1 - inArea.y) * Vec2(Screen::Size());
}

// In window units, as mouse events are, which on a high-density display are not pixels. At least 1
// each way, since MouseToScreen divides by it.
Vec2 Display::WindowSize() const {
  Vec2Int size(0);
  SDL_GetWindowSize(_parts->window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

void Display::Show(const Batcher& frame) {
  _parts->painter.Show(frame, GameArea(_parts->painter.OutputSize()));
}
Bitmap Display::Capture(const Batcher& frame) { return _parts->painter.Capture(frame); }
