/*
 * Rents a pooled slot for each reward that is neither empty nor hidden, with plus signs between
 * them if wanted.
 */
#include "shell/rewards/RewardPoolHandler.h"

#include "foundation/pool/PoolHandler.h"

namespace Game::MainGame {
namespace {

using Modules::Pool::PoolHandler;

// These are positions in the PoolHandler's templates and must match their order there.
constexpr int SLOT_TEMPLATE = 0;
constexpr int PLUS_TEMPLATE = 1;

}  // namespace

void RewardPoolHandler::SetUp(const RewardList& list) {
  RewardView::SetUp(list);
  Clear();
  // Skipped rewards leave no gap: if the second of three is hidden, the slots are first, third,
  // null.
  _slots.assign(rewards.size(), nullptr);
  std::size_t shown = 0;
  for (const std::optional<RewardEntity>& reward : rewards) {
    if (!reward || reward->stat == Enum::RewardStatType::Hidden) continue;
    auto& slot = Rent(SLOT_TEMPLATE).Get<RewardSlot>();
    slot.SetUp(*reward);
    _slots[shown++] = slot;
    if (usePlus && shown < rewards.size()) Rent(PLUS_TEMPLATE).SetActive(true);
  }
}

void RewardPoolHandler::Clear() { GetObject().Get<PoolHandler>().Clear(); }

Object& RewardPoolHandler::Rent(int templateIndex) const {
  return GetObject().Get<PoolHandler>().Get(templateIndex).GetObject();
}

}  // namespace Game::MainGame
