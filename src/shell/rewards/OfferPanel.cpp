/*
 * Decides whether an advertisement may be offered and takes payment in coins or by advertisement.
 * Both ways of paying share the panel's single choice, so a second press cannot pay again while
 * the first is under way.
 */
#include "shell/rewards/OfferPanel.h"

#include "ads_analytics/advertisement/AdManager.h"
#include "engine/core/EnumName.h"
#include "services/progress/ProgressManager.h"
#include "shell/rewards/PurchaseHandler.h"

namespace Game::MainGame {

using Enum::ResourceType;
using Modules::Advertisement::AdManager;
using Modules::Advertisement::PlacementType;

bool OfferPanel::MayOfferAd(Enum::BoosterType offer, int adsWatched) {
  const auto& rules = AdManager::Instance().adConfig;
  const auto& progress = Modules::Progress::ProgressManager::Instance();
  // Without loaded rules, no advertisement is offered.
  return rules && rules->CanShowAdReward(EnumName(offer), progress.GetCurrentLevel(), adsWatched,
                                         progress.GetCurrentPresetType());
}

bool OfferPanel::PayWithCoins(int price, const std::string& spentOn) {
  // The balance is tested first, so too few coins leave the choice free for the advertisement.
  if (!PurchaseHandler::IsValid(ResourceType::CoinToken, price) || !TakeChoice()) return false;
  return PurchaseHandler::Purchase(ResourceType::CoinToken, price, spentOn);
}

Task<bool> OfferPanel::PayWithAd(std::string placement) {
  // Taken before the wait, and returned below if no reward was earned.
  if (!TakeChoice()) co_return false;
  const bool earned = co_await AdManager::Instance().ShowAd(PlacementType::RewardedAd, placement, placement);
  if (!earned) GiveChoiceBack();
  co_return earned;
}

}  // namespace Game::MainGame
