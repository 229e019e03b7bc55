#include "shell/endings/PausePanel.h"

#include <memory>

#include "data/config/ConfigValue.h"
#include "gameplay/Events.h"
#include "services/debug_console/DebugConsoleInitializer.h"
#include "shell/debug/CustomDebugOption.h"
#include "shell/flow/CommonAction.h"

namespace Game::MainGame {

using Gameplay::GamePauseEvent;

void PausePanel::PostInit() {
  Panel::PostInit();
  _debugButton->SetActive(ConfigValue{"DebugMode", ""}.GetBool());
  EventManager::Raise(GamePauseEvent{.isPause = true});
}

void PausePanel::Close() {
  if (IsClosing()) return;
  EventManager::Raise(GamePauseEvent{.isPause = false});
  Panel::Close();
}

void PausePanel::Home() {
  if (TakeChoice()) CommonAction::Abandon(*this, Enum::LoseReasonType::Home);
}

void PausePanel::Replay() {
  if (TakeChoice()) CommonAction::Abandon(*this, Enum::LoseReasonType::Replay);
}

void PausePanel::InitDebugConsole() {
  DebugConsole::DebugConsoleInitializer::Init(std::make_unique<CustomDebugOption>());
}

}  // namespace Game::MainGame
