/*
 * Starts creating the home panel as soon as this component is created, without waiting, and leaves
 * a failure to the launch watch.
 */
#include "shell/bootstrap/HomeLoader.h"

#include "shell/bootstrap/LaunchFailure.h"
#include "shell/panels/PanelManager.h"

namespace Game::MainGame {
namespace {

Task<> CreateHomePanel() { co_await PanelManager::CreateAsync<Panel>("HomePanel"); }

}  // namespace

void HomeLoader::OnCreate() { LaunchFailure::Watch(CreateHomePanel()).Forget(); }

}  // namespace Game::MainGame
