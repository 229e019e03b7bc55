/*
 * Builds the pause card: audio switches, resume, a row to leave or replay, and a link to the debug
 * console. The switches work without the panel, so nothing is passed to them.
 */
#include "content/endings/EndingTemplates.h"
#include "content/home/HomeTemplates.h"
#include "content/theme/Theme.h"
#include "shell/endings/PausePanel.h"

namespace Game::MainGame {

using namespace theme;

void BuildPausePanel(Object& root) {
  auto& panel = AddPanel<PausePanel>(root);
  const auto card = PopUp(root, "pause.title");
  AddAudioSwitches(card);
  IconTextButton(card, {"Close", panel, &PausePanel::Close}, "play", "pause.resume");

  const auto leave = Row(card);
  IconButton(leave, {"Home", panel, &PausePanel::Home}, "home");
  IconTextButton(leave, {"Replay", panel, &PausePanel::Replay}, "replay", "pause.replay", BLUE)
      .Size(500, BUTTON_HEIGHT);
  // The panel keeps hold of this button, unlike the others, which are bound just by their actions.
  panel._debugButton =
      LinkButton(card, {"InitDebugConsole", panel, &PausePanel::InitDebugConsole}, "pause.debug");
}

}  // namespace Game::MainGame
