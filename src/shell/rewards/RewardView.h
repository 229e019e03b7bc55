#pragma once

#include "engine/scene/Component.h"
#include "shell/rewards/RewardList.h"

namespace Game::MainGame {

// The base of whatever shows a list of rewards.
class RewardView : public Component {
 public:
  virtual void SetUp(const RewardList& list) { rewards = list; }
  virtual void Clear() {}

  // The list that was set up last.
  RewardList rewards;
};

}  // namespace Game::MainGame
