#pragma once

#include "shell/panels/Panel.h"
#include "shell/rewards/RewardPoolHandler.h"

namespace Game::MainGame {

// Celebrates a list of rewards. Granting them is the caller's business.
class RewardPanel : public Panel {
 public:
  void SetUp(const RewardList& rewards);

  // Filled by the template.
  Handle<RewardPoolHandler> _rewardPool;
};

}  // namespace Game::MainGame
