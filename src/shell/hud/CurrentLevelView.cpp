#include "shell/hud/CurrentLevelView.h"

#include <fmt/core.h>

#include "engine/core/Math.h"
#include "shell/flow/CommonAction.h"

namespace Game::MainGame {

void CurrentLevelView::OnEnable() {
  if (!_levelText) _levelText = GetObject().Get<Text>();
  const int level = SaturatingAdd(CommonAction::GetCurrentLevel(), _offset);
  _levelText->SetText(fmt::format(fmt::runtime(_levelFormat), level));
}

}  // namespace Game::MainGame
