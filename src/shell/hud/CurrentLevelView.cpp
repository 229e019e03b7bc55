/*
 * Writes the player's level plus an offset each time it is enabled; the sum stops at the integer
 * limit instead of overflowing.
 */
#include "shell/hud/CurrentLevelView.h"

#include "engine/core/Math.h"
#include "platform/localization/Localization.h"
#include "shell/flow/CommonAction.h"

namespace Game::MainGame {

void CurrentLevelView::OnEnable() {
  if (!_levelText) _levelText = GetObject().Get<Text>();
  const int level = SaturatingAdd(CommonAction::GetCurrentLevel(), _offset);
  _levelText->SetText(Platform::Localize(_levelFormat, level));
}

}  // namespace Game::MainGame
