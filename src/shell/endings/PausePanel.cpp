/*
 * Begins the pause when the panel is created and lifts it on closing, while Home and Replay both
 * abandon the level through CommonAction.
 */
#include "shell/endings/PausePanel.h"

#include <memory>

#include "data/config/ConfigValue.h"
#include "services/debug_console/DebugConsoleInitializer.h"
#include "shell/debug/CustomDebugOption.h"
#include "shell/flow/CommonAction.h"
#include "shell/flow/GamePause.h"

namespace Game::MainGame {

void PausePanel::PostInit() {
  Panel::PostInit();
  _debugButton->SetActive(ConfigValue{"DebugMode", ""}.GetBool());
  GamePause::Begin();
}

void PausePanel::Close() {
  // A repeated Close stops here; a second Lift could otherwise end a pause that another pop-up has
  // begun since.
  if (IsClosing()) return;
  GamePause::Lift();
  Panel::Close();
}

void PausePanel::Home() {
  ChooseTo([this] { return CommonAction::Abandon(*this, Enum::LoseReasonType::Home); });
}

void PausePanel::Replay() {
  ChooseTo([this] { return CommonAction::Abandon(*this, Enum::LoseReasonType::Replay); });
}

void PausePanel::InitDebugConsole() {
  DebugConsole::DebugConsoleInitializer::Init(std::make_unique<CustomDebugOption>());
}

}  // namespace Game::MainGame
