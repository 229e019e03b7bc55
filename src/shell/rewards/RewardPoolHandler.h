#pragma once

#include <vector>

#include "shell/rewards/RewardSlot.h"
#include "shell/rewards/RewardView.h"

namespace Game::MainGame {

// Shows rewards through the PoolHandler on its object, whose templates are a slot and a plus sign.
class RewardPoolHandler : public RewardView {
 public:
  void SetUp(const RewardList& list) override;
  void Clear() override;
  // The shown slots come first; the rest, up to the length of the list, are null.
  RewardSlot* GetSlot(int index) const { return _slots.at(index).Get(); }

  // Filled by the template.
  bool usePlus = false;

 private:
  Object& Rent(int templateIndex) const;

  std::vector<Handle<RewardSlot>> _slots;
};

}  // namespace Game::MainGame
