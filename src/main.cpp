/*
 * Reads the command line, sets up the engine and the desktop's services, and runs the game until
 * its frame loop returns. Errors travel as exceptions to main, which turns them into a message and
 * an exit status.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <random>

#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/render/Font.h"
#include "engine/sdl/Display.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/Speakers.h"
#include "engine/sdl/System.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"

namespace {

constexpr int EXIT_USAGE = 2;
constexpr int MIN_SIDE = 180;
constexpr int MAX_SIDE = 8192;

struct Options {
  std::string dataDir;
  std::optional<Vec2Int> size;
};

Vec2Int ParseSize(const std::string& text) {
  Vec2Int size(0);
  char extra = 0;
  // The trailing %c catches leftovers: "800x600" fills two fields and passes, while "800x600a"
  // fills three and is refused. Five digits at most are read for each side, so the numbers cannot
  // overflow.
  const bool isPair = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2;
  if (isPair && std::min(size.x, size.y) >= MIN_SIDE && std::max(size.x, size.y) <= MAX_SIDE) return size;
  throw CLI::ValidationError("--size",
                             fmt::format("expected WIDTHxHEIGHT, each from {} to {}", MIN_SIDE, MAX_SIDE));
}

void Describe(CLI::App& app, Options& options) {
  app.add_option("--data-dir", options.dataDir, "Where progress is kept (default: your data folder)")
      ->type_name("DIR");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.size = ParseSize(text); },
         "The window's size (default: a portrait that fits the desktop)")
      ->type_name("WIDTHxHEIGHT");
  app.set_version_flag("--version",
                       Platform::Application::ProductName() + " " + Platform::Application::Version());
}

void Play(const Options& options) {
  // Declared first and so destroyed last, after the font and the display.
  Engine engine({.dataDir = options.dataDir.empty() ? System::DataFolder("quillmore") : options.dataDir,
                 .seed = std::random_device()()});
  // A missing font must stop the game here, and not leave it without words.
  const Font font(Font::DEFAULT_NAME);
  Display display(Display::Kind::Window, options.size);
  OpenSpeakers();
  Platform::InstallDesktopDevice();
  Platform::InstallDesktopServices();
  // The device and the services are installed before the game starts.
  LaunchGame();
  RunFrameLoop(engine, display, [] { Platform::GetDevice().onLowMemory.Emit(); });
}

int Fail(const std::exception& error, int status) {
  fmt::print(stderr, "quillmore: {}\n", error.what());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("A puzzle of snakes: tap each one off the board.", "quillmore");
  try {
    Options options;
    Describe(app, options);
    app.parse(argc, argv);
    Play(options);
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as CLI::Success. It derives from ParseError, so it must be
    // caught first, or asking for help would count as wrong usage.
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    return Fail(error, EXIT_USAGE);
  } catch (const std::exception& error) {
    return Fail(error, EXIT_FAILURE);
  }
}
