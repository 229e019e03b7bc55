#include "content/rewards/RewardTemplates.h"

#include "engine/assets/Catalogue.h"
#include "shell/effects/Confetti.h"
#include "shell/panels/Key.h"

void RegisterRewards() {
  Catalogue::AddTemplate(Game::MainGame::Confetti::ADDRESS, BuildConfetti);
  Catalogue::AddTemplate("ResourceCollectorPanel", BuildResourceCollectorPanel);
  Catalogue::AddTemplate(Game::MainGame::Key::REWARD_PANEL, BuildRewardPanel);
}
