/*
 * Checks the balance, deducts, saves and then raises the spend event, so listeners find the lower
 * balance already stored.
 */
#include "shell/rewards/PurchaseHandler.h"

#include "data/records/ResourceData.h"
#include "data/records/ResourceEvents.h"
#include "foundation/patterns/EventManager.h"

namespace Game::MainGame::PurchaseHandler {

bool IsValid(Enum::ResourceType resourceType, int value) {
  // The exact amount is enough: 100 held covers a price of 100.
  return PlayerSave::Get<ResourceData>().Get(resourceType) >= value;
}

bool CanPurchase(Enum::ResourceType resourceType, int value, const std::string& /*spentOnItem*/) {
  // The item plays no part in the answer.
  return IsValid(resourceType, value);
}

bool Purchase(Enum::ResourceType resourceType, int value, const std::string& spentOnItem) {
  if (!IsValid(resourceType, value)) return false;
  PlayerSave::Get<ResourceData>().Add(resourceType, -value);
  PlayerSave::Save<ResourceData>();
  EventManager::Raise(
      Tracker::ResourceSpendEvent{.resourceType = resourceType, .value = value, .spendOnItem = spentOnItem});
  return true;
}

}  // namespace Game::MainGame::PurchaseHandler
