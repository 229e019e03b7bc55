/*
 * Awaits the step to its end and puts the notice into the active scene if it failed.
 */
#include "shell/bootstrap/LaunchFailure.h"

#include "engine/assets/Catalogue.h"
#include "engine/core/Recover.h"
#include "engine/scene/Scenes.h"

namespace Game::MainGame::LaunchFailure {

Task<> Watch(Task<> step) {
  if (!co_await Recover(step, {})) Catalogue::Instantiate(NOTICE, Scenes::Active());
}

}  // namespace Game::MainGame::LaunchFailure
