#include "engine/sdl/Screenshot.h"

#include "engine/core/PerRun.h"
#include "engine/render/Drawing.h"
#include "engine/sdl/Display.h"
#include "engine/sdl/Images.h"

namespace {

struct Studio {
  Display display{Display::Kind::Offscreen};
};

}  // namespace

Bitmap TakeScreenshot() {
  // A new display empties the atlas, so it must be there before the frame is built.
  Display& display = PerRun<Studio>().display;
  return display.Capture(Drawing::BuildFrame());
}

int SaveScreenshot(const std::string& file) {
  Display& display = PerRun<Studio>().display;
  const Batcher& frame = Drawing::BuildFrame();
  Images::SavePng(display.Capture(frame), file);
  return static_cast<int>(frame.Batches().size());
}
