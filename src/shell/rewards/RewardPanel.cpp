/*
 * Fills the slots before the panel shows, then starts confetti without awaiting it.
 */
#include "shell/rewards/RewardPanel.h"

#include "shell/effects/Confetti.h"

namespace Game::MainGame {

void RewardPanel::SetUp(const RewardList& rewards) {
  _rewardPool->SetUp(rewards);
  Show();
  Confetti::Create().Forget();
}

}  // namespace Game::MainGame
