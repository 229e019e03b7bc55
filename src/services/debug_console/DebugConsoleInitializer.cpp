/*
 * Creates the console from the catalogue, keeps it across scene changes and hands it the game's
 * options. The handle in the per-run State decides whether it is on.
 */
#include "services/debug_console/DebugConsoleInitializer.h"

#include "engine/assets/Catalogue.h"
#include "engine/scene/Scenes.h"
#include "services/debug_console/DebugPanel.h"

namespace DebugConsole::DebugConsoleInitializer {
namespace {

struct State {
  Handle<Object> console;
};

}  // namespace

void Init(std::unique_ptr<DebugOption> debugOption) {
  if (PerRun<State>().console) return;
  Object& console = Catalogue::Instantiate(DebugPanel::ADDRESS, Scenes::Active());
  console.KeepAcrossScenes();
  console.FindInChildren<DebugPanel>(Object::Search::All)->Init(std::move(debugOption));
  PerRun<State>().console = console;
}

void Destroy() {
  // The handle is emptied first, so a second call does nothing and a later Init builds a new
  // console.
  if (const Handle<Object> console = std::exchange(PerRun<State>().console, {})) console->Destroy();
}

}  // namespace DebugConsole::DebugConsoleInitializer
