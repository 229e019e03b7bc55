#include "shell/bootstrap/LaunchFailure.h"

#include "engine/assets/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace Game::MainGame::LaunchFailure {

Task<> Watch(Task<> step) {
  try {
    co_await step;
  } catch (const Cancelled&) {
    throw;
  } catch (...) {
    Log::Exception();
    Catalogue::Instantiate(NOTICE, Scenes::Active());
  }
}

}  // namespace Game::MainGame::LaunchFailure
