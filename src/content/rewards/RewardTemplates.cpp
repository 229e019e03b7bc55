/*
 * Registers the confetti, the resource collector panel and the reward panel, each under the
 * address that it is loaded by.
 */
#include "content/rewards/RewardTemplates.h"

#include "engine/assets/Catalogue.h"
#include "shell/effects/Confetti.h"
#include "shell/panels/Key.h"

namespace Game::MainGame {

void RegisterRewards() {
  Catalogue::AddTemplate(Confetti::ADDRESS, BuildConfetti);
  Catalogue::AddTemplate("ResourceCollectorPanel", BuildResourceCollectorPanel);
  Catalogue::AddTemplate(Key::REWARD_PANEL, BuildRewardPanel);
}

}  // namespace Game::MainGame
