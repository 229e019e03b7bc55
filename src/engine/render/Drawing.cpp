/*
 * Builds a frame in one shared batcher, between the atlas's BeginFrame and EndFrame. The world
 * comes first, then the interface and the console, whose listeners are reached through signals.
 */
#include "engine/render/Drawing.h"

#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"

namespace Drawing {
namespace {

struct State {
  Batcher batcher;
  Signal<Batcher&> interface;
  Signal<Batcher&> console;
};

void DrawWorld(Batcher& batcher) {
  const Camera* camera = Camera::Main();
  // Begins even without a camera, so that the passes draw on an emptied frame.
  batcher.Begin(camera ? camera->Background() : Color::BLACK);
  if (!camera) return;
  batcher.SetView(camera->ToScreen(), Sprite::UNITS_PER_CELL);
  PerRun<RenderQueue>().Draw(batcher);
}

}  // namespace

Signal<Batcher&>& OnPass(Pass pass) {
  State& state = PerRun<State>();
  return pass == Pass::Interface ? state.interface : state.console;
}

const Batcher& BuildFrame() {
  Batcher& batcher = PerRun<State>().batcher;
  PerRun<Atlas>().BeginFrame();
  DrawWorld(batcher);
  for (const Pass pass : {Pass::Interface, Pass::Console}) {
    // Set anew for each pass, so that no listener inherits the transform left by the one before
    // the pass.
    batcher.SetView({}, 1);
    OnPass(pass).Emit(batcher);
  }
  PerRun<Atlas>().EndFrame();
  return batcher;
}

}  // namespace Drawing
