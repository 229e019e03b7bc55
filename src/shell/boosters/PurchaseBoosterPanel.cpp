#include "shell/boosters/PurchaseBoosterPanel.h"

#include <fmt/core.h>

#include "ads_analytics/advertisement/AdManager.h"
#include "engine/core/EnumName.h"
#include "gameplay/GameController.h"
#include "services/progress/ProgressManager.h"
#include "shell/rewards/PurchaseHandler.h"
#include "shell/rewards/RewardHandler.h"

namespace Game::MainGame {

using Enum::ResourceType;
using Gameplay::GamePauseEvent;
using Modules::Advertisement::AdManager;
using Modules::Advertisement::PlacementType;

void PurchaseBoosterPanel::Setup(Enum::BoosterType boosterType) {
  _boosterType = boosterType;
  for (const BoosterData& entry : _boosterData->boosterDatas) {
    if (entry.boosterType == boosterType) SetUp(entry);
  }
}

void PurchaseBoosterPanel::SetUp(const BoosterData& entry) {
  _resourceType = entry.resourceType;
  _price = entry.priceBooster;
  for (const auto& icon : iconBooster) icon->SetSprite(Sprite(entry.iconBooster));
  SetupAdOption();
  purchaseOption->SetActive(true);
  boosterName->SetText(entry.name);
  des->SetText(entry.description);
  SetPriceText(fmt::format("{} <sprite=0>", _price));
  Show();
}

void PurchaseBoosterPanel::SetupAdOption() {
  const int* watched = AdsWatched();
  if (!watched) return;
  const auto& rules = AdManager::Instance().adConfig;
  const auto& progress = Modules::Progress::ProgressManager::Instance();
  adOption->SetActive(rules && rules->CanShowAdReward(EnumName(_boosterType), progress.GetCurrentLevel(),
                                                      *watched, progress.GetCurrentPresetType()));
}

void PurchaseBoosterPanel::SetPriceText(const std::string& text) {
  for (const auto& label : priceBooster) label->SetText(text);
}

void PurchaseBoosterPanel::Show() {
  Panel::Show();
  EventManager::Raise(GamePauseEvent{.isPause = true});
}

void PurchaseBoosterPanel::Close() {
  if (IsClosing()) return;
  Panel::Close();
  _cg->SetInteractable(false);
  EventManager::Raise(GamePauseEvent{.isPause = false});
}

void PurchaseBoosterPanel::OnPurchaseButtonClicked() {
  if (!PurchaseHandler::IsValid(ResourceType::CoinToken, _price) || !TakeChoice()) return;
  const char* spentOn = IsRuler() ? SpentResourceKey::BUY_BOOSTER_RULER : SpentResourceKey::BUY_BOOSTER_HINT;
  PurchaseHandler::Purchase(ResourceType::CoinToken, _price, spentOn);
  RewardHandler::GrantReward(Utility::EarnSourceKey::BOOSTER_COIN, Utility::EarnGroupKey::FREE, _resourceType,
                             AMOUNT_COIN);
  Close();
}

Task<> PurchaseBoosterPanel::OnAdsButtonClicked() {
  if (!TakeChoice()) co_return;
  const std::string placement = IsRuler() ? "popup_ruler_booster" : "popup_hint_booster";
  const bool earned = co_await AdManager::Instance().ShowAd(PlacementType::RewardedAd, placement, placement);
  if (!earned) co_return GiveChoiceBack();
  RewardHandler::GrantReward(Utility::EarnSourceKey::BOOSTER_REWARD, Utility::EarnGroupKey::REWARD,
                             _resourceType, AMOUNT_REWARD);
  if (int* watched = AdsWatched()) ++*watched;
  Close();
}

void PurchaseBoosterPanel::Decline() {
  if (TakeChoice()) Close();
}

int* PurchaseBoosterPanel::AdsWatched() const {
  auto& controller = Gameplay::GameController::Instance();
  if (_resourceType == ResourceType::HintToken) return &controller.hintBoosterRewardAdWatched;
  return IsRuler() ? &controller.gridBoosterRewardAdWatched : nullptr;
}

}  // namespace Game::MainGame
